#pragma once

class QColor;
class QPainter;
class QSize;

// Rounds a panel's bottom-right corner into the darker frame around it: a
// square of the frame's colour, then a disc segment of the body over it.
// Leaves the painter's pen and brush in the body colour.
void paintRoundedCorner(QPainter &painter, const QSize &size, int square, int diameter,
                        const QColor &frame, const QColor &body);
