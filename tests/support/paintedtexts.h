#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

class QWidget;

// One run of text a widget's painting drew, in the widget's coordinates.
struct PaintedText
{
    QString text;
    QFont font; // as drawn: the painter's font resolved against the widget's
    QPointF origin; // where the run's baseline starts
    QRectF box; // the run's advance by its ascent and descent
    QRectF ink; // where its glyphs put ink; null for spaces alone
    QRectF clip; // the painter's clip while it was drawn; null when none
};

// Every text `w` draws itself (its children left out), recorded from the
// painter's text calls while `w` paints onto a recording device of its size.
QList<PaintedText> paintedTexts(QWidget *w);

// How many pixels of the run's ink its clip and its widget's rect cut off.
double cutOff(const PaintedText &t, const QWidget *w);
