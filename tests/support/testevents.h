#pragma once

#include <QPointF>
#include <QString>

class QWidget;

// One wheel notch straight to `target`, at `pos` in its coordinates; no
// window needs to be shown or active.
void sendWheel(QWidget *target, bool up, const QPointF &pos = QPointF(2, 2));

// Types `text` into `target` a character at a time: ASCII as key clicks,
// other scripts as an input method commits them (a surrogate pair at once).
void typeText(QWidget *target, const QString &text);
