/*
 * Draws a centred label and tracks the hover state and the press position. Entering and leaving
 * flip the hover flag and request a repaint, in which paintEvent picks the pen colour from that
 * flag.
 */
#include "chartlabelhandle.h"

#include "popupstyle.h"

#include <QMouseEvent>
#include <QPainter>

ChartLabelHandle::ChartLabelHandle(QWidget *parent)
    : QWidget(parent)
{
    QPalette pal = palette();
    // Alpha 0 makes the automatic background fill below invisible.
    pal.setColor(QPalette::Window, QColor(0, 0, 0, 0));
    setPalette(pal);
    setAutoFillBackground(true);
}

void ChartLabelHandle::mousePressEvent(QMouseEvent *event)
{
    // Other buttons leave the stored position alone, so a right click during a left drag does not
    // shift the drag's origin.
    if (event->button() == Qt::LeftButton)
        pressPos = event->globalPos();
}

void ChartLabelHandle::enterEvent(QEvent *event)
{
    hovered = true;
    event->accept();
    update();
}

void ChartLabelHandle::leaveEvent(QEvent *event)
{
    hovered = false;
    event->accept();
    update();
}

void ChartLabelHandle::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    QFont font = painter.font();
    font.setFamily(QStringLiteral("Roboto "));
    font.setWeight(75);
    // Two-digit band numbers step down to stay inside the handle.
    font.setPixelSize(PopupStyle::fittingPixelSize(font, text, width(), 15));
    painter.setFont(font);
    painter.setPen(hovered ? QColor(0xCC, 0xCC, 0xCC) : QColor(0x99, 0x99, 0x99));
    painter.drawText(rect(), Qt::AlignCenter, text);
    event->accept();
}
