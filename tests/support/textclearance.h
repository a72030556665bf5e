#pragma once

#include "paintedtexts.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

// A line of text a widget paints, and how far its ink stands on the window's
// pixels from the nearest thing drawn beside it: the side of the box it sits
// in, an arrow, an indicator, a frame or another text.
struct TextClearance
{
    QString text; // the line's runs, joined
    qreal left = 0;
    qreal right = 0;
};

// The lines `w` paints, with their clearances measured on `shot`, a picture of
// the part of `w`'s window from `corner` as it shows now, no further out
// than `reach` pixels.
QList<TextClearance> textClearances(QWidget *w, const QImage &shot, const QPoint &corner,
                                    int reach);
