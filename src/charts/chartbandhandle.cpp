/*
 * Turns left-button drags into distance signals, with either axis switchable, and signals the
 * release.
 */
#include "chartbandhandle.h"

#include <QMouseEvent>

ChartBandHandle::ChartBandHandle(QWidget *parent)
    : ChartLabelHandle(parent)
{
}

void ChartBandHandle::onGraphOrParamEq(bool flg)
{
    freqDragEnabled = !flg;
}

void ChartBandHandle::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !(freqDragEnabled || gainDragEnabled))
        return;
    // Global positions keep the distance right while the handle itself is being moved under the
    // mouse.
    const QPoint d = event->globalPos() - pressPos;
    emit mouseMoveDistance(QPointF(freqDragEnabled ? d.x() : 0, gainDragEnabled ? d.y() : 0));
}

void ChartBandHandle::mouseReleaseEvent(QMouseEvent *event)
{
    // A click without any movement emits this too.
    if (event->button() == Qt::LeftButton)
        emit mouseMoveDone();
}
