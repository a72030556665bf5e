#pragma once

#include <QPointF>

class QWidget;

// One wheel notch straight to `target`, at `pos` in its coordinates; no
// window needs to be shown or active.
void sendWheel(QWidget *target, bool up, const QPointF &pos = QPointF(2, 2));
