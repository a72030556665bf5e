#include "textclearance.h"

#include <algorithm>
#include <cmath>
#include <QFontMetricsF>
#include <QHash>
#include <QWidget>

namespace {

// Colours closer than this, in every channel, are one fill: a box drawn in
// one colour shows it on every pixel, its antialiased corners and the glyphs
// of a text do not.
constexpr int FillTolerance = 12;

bool sameFill(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= FillTolerance
            && std::abs(qGreen(a) - qGreen(b)) <= FillTolerance
            && std::abs(qBlue(a) - qBlue(b)) <= FillTolerance
            && std::abs(qAlpha(a) - qAlpha(b)) <= FillTolerance;
}

struct Line
{
    QString text;
    QRectF ink;
};

// The lines of `texts`: the runs drawn one after the other on one baseline
// (a text the toolkit draws in several faces, or word by word), apart by no
// more than a word space.
QList<Line> lines(const QList<PaintedText> &texts, const QPointF &offset)
{
    QList<Line> out;
    QList<PaintedText> runs;
    for (const PaintedText &t : texts) {
        if (!t.ink.isNull())
            runs << t;
    }
    std::sort(runs.begin(), runs.end(), [](const PaintedText &a, const PaintedText &b) {
        return a.origin.y() != b.origin.y() ? a.origin.y() < b.origin.y()
                                            : a.ink.left() < b.ink.left();
    });
    qreal baseline = 0;
    qreal end = 0;
    for (const PaintedText &t : qAsConst(runs)) {
        const qreal space = QFontMetricsF(t.font).horizontalAdvance(QLatin1Char(' '));
        if (out.isEmpty() || t.origin.y() != baseline || t.box.left() > end + space) {
            out.append({t.text.trimmed(), t.ink.translated(offset)});
        } else {
            out.last().text += t.text;
            out.last().ink |= t.ink.translated(offset);
        }
        baseline = t.origin.y();
        end = t.box.right();
    }
    return out;
}

} // namespace

QList<TextClearance> textClearances(QWidget *w, const QImage &shot, const QPoint &corner, int reach)
{
    const QPointF offset = w->mapTo(w->window(), QPoint()) - corner;
    const QList<Line> drawn = lines(paintedTexts(w), offset);
    QList<TextClearance> out;
    for (const Line &line : drawn) {
        // The middle half of the line's height: what stands beside the
        // text, not a box's top or bottom side that its ascenders or
        // descenders come near.
        const qreal quarter = line.ink.height() / 4;
        const int top = qMax(0, int(std::floor(line.ink.top() + quarter)));
        const int bottom = qMin(shot.height(), int(std::ceil(line.ink.bottom() - quarter)));
        const int first = int(std::floor(line.ink.left()));
        const int last = int(std::ceil(line.ink.right())); // one past the ink
        if (top >= bottom || first < 0 || last > shot.width())
            continue;
        // What the text sits on: the colour most of the band beside it shows.
        QHash<QRgb, int> counts;
        for (int y = top; y < bottom; ++y) {
            for (int d = 1; d <= 2; ++d) {
                if (first - d >= 0)
                    ++counts[shot.pixel(first - d, y)];
                if (last - 1 + d < shot.width())
                    ++counts[shot.pixel(last - 1 + d, y)];
            }
        }
        QRgb fill = 0;
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > most) {
                most = it.value();
                fill = it.key();
            }
        }
        // The nearest column either side on which any pixel of the band
        // shows something else; the window's edge ends the search too.
        const auto clear = [&](int from, int step) {
            for (int x = from, n = 0; n < reach; x += step, ++n) {
                if (x < 0 || x >= shot.width())
                    return x;
                for (int y = top; y < bottom; ++y) {
                    if (!sameFill(shot.pixel(x, y), fill))
                        return x;
                }
            }
            return from + step * reach;
        };
        TextClearance c;
        c.text = line.text;
        c.right = clear(last, 1) - line.ink.right();
        c.left = line.ink.left() - (clear(first - 1, -1) + 1);
        out.append(c);
    }
    return out;
}
