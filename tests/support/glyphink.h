#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

// Where `text` puts ink when drawn alone in `font` with its baseline starting
// at `origin`, found on its pixels: each side to a fraction of a pixel, a
// column's (a row's) share of ink being the most any of its pixels takes.
// With `outlines` the font's outlines are filled instead, unhinted, where
// its design places them.  A point size is taken at the recorder's 96 dpi.
// Null when it puts no ink.
QRectF glyphInk(const QString &text, const QFont &font, const QPointF &origin,
                bool outlines = false);

// `font` with its size in pixels, as the recorder's device draws it.
QFont pixelSized(const QFont &font);
