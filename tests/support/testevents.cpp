#include "testevents.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>

void sendWheel(QWidget *target, bool up, const QPointF &pos)
{
    QWheelEvent e(pos, target->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, up ? 120 : -120),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &e);
}
