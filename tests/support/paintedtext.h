#ifndef PAINTEDTEXT_H
#define PAINTEDTEXT_H

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

class QWidget;

// One text a widget drew: what, in which font, and the box its run covers in
// the widget's coordinates (left at the pen position, one advance wide).
struct PaintedText
{
    QString text;
    QFont font;
    QRectF box;
};

// Paints `widget` alone (not its children) as it would on screen and
// returns the texts its painter drew.
QList<PaintedText> paintedTexts(QWidget *widget);

#endif // PAINTEDTEXT_H
