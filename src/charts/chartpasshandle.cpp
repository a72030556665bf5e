/*
 * Turns a left-button drag into a signal with the horizontal distance in pixels from pressPos,
 * then a signal that the drag has ended.
 */
#include "chartpasshandle.h"

#include <QMouseEvent>

ChartPassHandle::ChartPassHandle(QWidget *parent)
    : ChartLabelHandle(parent)
{
    text = QStringLiteral("L");
}

void ChartPassHandle::mousePressEvent(QMouseEvent *event)
{
    ChartLabelHandle::mousePressEvent(event);
    event->accept();
}

void ChartPassHandle::mouseMoveEvent(QMouseEvent *event)
{
    // Held buttons are read from buttons(), because button() is Qt::NoButton in move events.
    if (event->buttons() & Qt::LeftButton)
        emit mouseMoveDistance(double(event->globalPos().x() - pressPos.x()));
    event->accept();
}

void ChartPassHandle::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit mouseMoveDone();
}
