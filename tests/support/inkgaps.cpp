#include "inkgaps.h"

#include "glyphink.h"

#include <cmath>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>

namespace {

// How much narrower than the font sets it a word space may be drawn, how
// much further apart than it sets them the letters of a text may stand on
// average, and by how much more one pair of them may stand apart than
// another.  Glyphs drawn where the font's design places them keep well
// within these: their edges and the outlines' differ a little, by a few
// tenths of a pixel, where a thin stroke or a curve ends.
constexpr qreal WordSqueeze = 0.75;
constexpr qreal LetterSpread = 0.4;
constexpr qreal LetterUnevenness = 1.0;

// Where each character of `text` starts in `font`, laid out as one line.
QVector<qreal> starts(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QVector<qreal> xs;
    for (int i = 0; i <= text.size(); ++i)
        xs.append(line.cursorToX(i));
    return xs;
}

// How far the toolkit moves a glyph that stands at `x` to draw it.
qreal quarterShift(qreal x)
{
    return std::floor(x * 4) / 4 + 1.0 / 64 - x;
}

QString shown(QChar c)
{
    return c.isSpace() ? QStringLiteral("\u2423") : QString(c);
}

// The gaps of `text` drawn from `origin`: only its place within a pixel counts.
QVector<InkGap> measure(const QString &text, const QFont &font, const QPointF &origin)
{
    const QFont drawn = pixelSized(font);
    QFont design = drawn;
    design.setHintingPreference(QFont::PreferNoHinting);
    const QVector<qreal> glyphStarts = starts(drawn, text);
    const QVector<qreal> designStarts = starts(design, text);
    const QRawFont face = QRawFont::fromFont(drawn);
    QVector<InkGap> gaps;
    for (int i = 1; i < text.size(); ++i) {
        if (text.at(i - 1).isSpace() || text.at(i).isLowSurrogate())
            continue;
        int next = i;
        while (next < text.size() && text.at(next).isSpace())
            ++next;
        if (next == text.size())
            break;
        const QString before = text.left(i);
        const QString after = text.mid(next);
        const QPointF glyphsAfter = origin + QPointF(glyphStarts[next], 0);
        const QPointF outlinesAfter = origin + QPointF(designStarts[next], 0);
        const QRectF a = glyphInk(before, drawn, origin);
        const QRectF b = glyphInk(after, drawn, glyphsAfter);
        const QRectF da = glyphInk(before, drawn, origin, true);
        const QRectF db = glyphInk(after, drawn, outlinesAfter, true);
        if (a.isNull() || b.isNull() || da.isNull() || db.isNull())
            continue;
        InkGap gap;
        gap.drawn = b.left() - a.right();
        gap.design = db.left() - da.right();
        // The toolkit places a glyph at the quarter pixel left of where it
        // stands: the outlines are measured as if placed likewise.
        gap.design += quarterShift(origin.x() + designStarts[next])
                - quarterShift(origin.x() + designStarts[i - 1]);
        gap.wordSpace = next > i;
        gap.ownFace
                = face.supportsCharacter(text.at(i - 1)) && face.supportsCharacter(text.at(next));
        gap.between = shown(text.at(i - 1)) + (gap.wordSpace ? shown(text.at(i)) : QString())
                + shown(text.at(next));
        gaps.append(gap);
    }
    return gaps;
}

} // namespace

QVector<InkGap> inkGaps(const PaintedText &t)
{
    const QPointF within(t.origin.x() - std::floor(t.origin.x()),
                         t.origin.y() - std::floor(t.origin.y()));
    // The same texts come back in every strip and in every row of a table.
    static QHash<QString, QVector<InkGap>> measured;
    const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                                .arg(t.text, t.font.key())
                                .arg(int(t.font.hintingPreference()))
                                .arg(qRound(within.x() * 64))
                                .arg(qRound(within.y() * 64));
    auto it = measured.find(key);
    if (it == measured.end())
        it = measured.insert(key, measure(t.text, t.font, within));
    return *it;
}

QString inkGapFault(const PaintedText &t)
{
    const auto apart = [](const InkGap &g) {
        return QStringLiteral("\"%1\" %2 px apart where the font sets %3 px")
                .arg(g.between)
                .arg(g.drawn, 0, 'f', 1)
                .arg(g.design, 0, 'f', 1);
    };
    qreal spread = 0;
    int letters = 0;
    const InkGap *closest = nullptr;
    const InkGap *furthest = nullptr;
    const QVector<InkGap> gaps = inkGaps(t);
    for (const InkGap &g : gaps) {
        if (g.wordSpace) {
            if (g.drawn < g.design - WordSqueeze)
                return QStringLiteral("its words ") + apart(g);
            continue;
        }
        if (!g.ownFace)
            continue;
        const qreal more = g.drawn - g.design;
        spread += more;
        ++letters;
        if (!closest || more < closest->drawn - closest->design)
            closest = &g;
        if (!furthest || more > furthest->drawn - furthest->design)
            furthest = &g;
    }
    if (letters > 0 && spread / letters > LetterSpread)
        return QStringLiteral("its letters %1 px further apart than the font sets them, \"%2\" "
                              "the furthest at %3 px for %4 px")
                .arg(spread / letters, 0, 'f', 1)
                .arg(furthest->between)
                .arg(furthest->drawn, 0, 'f', 1)
                .arg(furthest->design, 0, 'f', 1);
    if (closest
        && (furthest->drawn - furthest->design) - (closest->drawn - closest->design)
                > LetterUnevenness)
        return QStringLiteral("its letters unevenly set: ") + apart(*furthest)
                + QStringLiteral(", ") + apart(*closest);
    return QString();
}
