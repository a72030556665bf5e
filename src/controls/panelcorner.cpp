/*
 * Covers a filled square with a pie to leave a rounded corner, so the square must be drawn first.
 */
#include "panelcorner.h"

#include <QColor>
#include <QPainter>
#include <QSize>

void paintRoundedCorner(QPainter &painter, const QSize &size, int square, int diameter,
                        const QColor &frame, const QColor &body)
{
    const int w = size.width();
    const int h = size.height();
    painter.setPen(frame);
    painter.setBrush(frame);
    painter.drawRect(w - square, h - square, square, square);
    painter.setPen(body);
    painter.setBrush(body);
    // Angles are in sixteenths of a degree, negative spans running clockwise: from 5 to -95
    // degrees, 5 past the quarter at either end.
    painter.drawPie(QRect(w - diameter - 1, h - diameter - 1, diameter, diameter), 5 * 16,
                    -100 * 16);
}
