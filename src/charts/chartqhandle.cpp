/*
 * Shows an arrow that can be dragged sideways and reports the drag. Channel changes hide it and
 * band drags bring it back, unless keepHidden, set by onGraphOrParamEq, holds it back.
 */
#include "chartqhandle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

ChartQHandle::ChartQHandle(bool left, QWidget *parent)
    : QWidget(parent)
    , left(left)
    , pressX(x())
    , pressY(y())
{
    resize(21, 19);
    hide();
}

void ChartQHandle::onGraphOrParamEq(bool flg)
{
    // A false flag shows the handle at once, besides allowing later shows.
    setHidden(flg);
    keepHidden = flg;
}

void ChartQHandle::onChannelChange(int)
{
    hide();
}

void ChartQHandle::onMouseMoveDistance(QPointF)
{
    if (!keepHidden)
        show();
}

void ChartQHandle::onMouseMoveDone()
{
    if (!keepHidden)
        show();
}

void ChartQHandle::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed = true;
    // Global coordinates keep the distance right even if the handle itself is moved during the
    // drag.
    pressX = event->globalPos().x();
    pressY = event->globalPos().y();
    update();
}

void ChartQHandle::mouseMoveEvent(QMouseEvent *event)
{
    // The distance runs from the press point, not from the last move, so receivers must not add up
    // successive values.
    if (event->buttons() & Qt::LeftButton)
        emit moveSignal(event->globalPos().x() - pressX);
}

void ChartQHandle::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed = false;
    emit moveSignalDone();
    update();
}

void ChartQHandle::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QPixmap image(pressed ? QStringLiteral(":/images/arrow_red.png")
                                : QStringLiteral(":/images/arrow_yellow.png"));
    painter.drawPixmap(rect(), image);
    event->accept();
}
