#pragma once

#include "paintedtexts.h"

#include <QString>
#include <QVector>

// How far apart a painted text's words and letters stand, measured on
// pixels: each part of the run before and after a gap is drawn again, alone,
// in its font at its place (glyphInk), and the gap runs from where the one's
// ink ends to where the other's starts.  The same is measured on the font's
// outlines filled at the same place and size, which is how far apart the
// font's design sets them.
struct InkGap
{
    qreal drawn = 0;
    qreal design = 0;
    bool wordSpace = false; // else two letters of a word
    bool ownFace = false; // both drawn in the font's own face, not a fallback
    QString between; // the characters either side, a space shown as "␣"
};

QVector<InkGap> inkGaps(const PaintedText &t);

// What is wrong with how `t`'s words and letters stand apart, empty when
// nothing: a word space drawn narrower than the font sets it, or the letters
// of the font's own face drawn further apart than it sets them on average,
// or some pairs of them much further apart than others.  (The faces the
// toolkit falls back to for other scripts draw their glyphs' edges a little
// differently from their outlines and are judged by their word spaces only.)
QString inkGapFault(const PaintedText &t);
