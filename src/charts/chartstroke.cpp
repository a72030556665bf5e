#include "chartstroke.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>
#include <QImage>
#include <QRectF>

namespace {

// x * a / 255 in each of the four bytes of a premultiplied pixel, a in 0..255.
inline uint byteMul(uint x, uint a)
{
    uint t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = x + ((x >> 8) & 0xff00ff) + 0x800080;
    x &= 0xff00ff00;
    return x | t;
}

// Floor of a value within int range, without a call into the maths library.
inline int floorInt(float v)
{
    const int i = int(v);
    return i - (float(i) > v);
}

struct Pen
{
    QRgb colour;
    uint share[256]; // the colour at coverage k / 255
};

inline void blend(QRgb *px, float cover, const Pen &pen)
{
    const int a = int(cover * 255.f + 0.5f);
    if (a >= 255)
        *px = pen.colour;
    else if (a > 0)
        *px = *px ? pen.share[a] + byteMul(*px, uint(255 - a)) : pen.share[a];
}

// Cuts the segment p-q to `box` (Liang-Barsky); false when nothing is left.
// Curve levels are not clamped, so a point may lie far beyond the image.
bool clip(QPointF &p, QPointF &q, const QRectF &box)
{
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(q.x())
        || !std::isfinite(q.y()))
        return false;
    const double dx = q.x() - p.x();
    const double dy = q.y() - p.y();
    double t0 = 0, t1 = 1;
    auto edge = [&](double d, double distance) {
        if (d == 0)
            return distance >= 0;
        const double t = distance / d;
        if (d < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    if (!edge(-dx, p.x() - box.left()) || !edge(dx, box.right() - p.x())
        || !edge(-dy, p.y() - box.top()) || !edge(dy, box.bottom() - p.y()))
        return false;
    const QPointF start = p;
    p = start + QPointF(dx, dy) * t0;
    q = start + QPointF(dx, dy) * t1;
    return true;
}

// One segment from p to q in device pixels, within a few pixels of the image,
// walked along the axis it runs more along: each pixel line across it gets the
// run of the band c - h .. c + h on the other axis, c the centre line and h the
// half width measured along that axis, and the band ends half a pen width
// beyond each end (the square cap).  Coverage is the run's overlap with each
// pixel, times the part of the pixel line inside the caps: the pixels at the
// run's two ends are blended, those between are covered whole.  As with
// QPainter's lines, the caps of neighbouring segments overlap at the joints.
void segment(QRgb *bits, int stride, int width, int height, const QPointF &p, const QPointF &q,
             float halfWidth, const Pen &pen)
{
    const bool alongX = std::abs(q.x() - p.x()) >= std::abs(q.y() - p.y());
    float a0 = float(alongX ? p.x() : p.y());
    float b0 = float(alongX ? p.y() : p.x());
    float a1 = float(alongX ? q.x() : q.y());
    float b1 = float(alongX ? q.y() : q.x());
    const int majorExtent = alongX ? width : height;
    const int minorExtent = alongX ? height : width;
    const int majorStep = alongX ? 1 : stride;
    const int minorStep = alongX ? stride : 1;
    if (a1 < a0) {
        std::swap(a0, a1);
        std::swap(b0, b1);
    }
    const float da = a1 - a0;
    const float db = b1 - b0;
    const float length = std::sqrt(da * da + db * db);
    // A segment of no length is a square of the pen's width.
    const float slope = da > 0 ? db / da : 0.f;
    const float across = length > 0 ? halfWidth * length / da : halfWidth;
    const float reach = length > 0 ? halfWidth * da / length : halfWidth;
    const float from = a0 - reach;
    const float to = a1 + reach;
    const int first = std::max(0, floorInt(from));
    const int last = std::min(majorExtent - 1, floorInt(to));
    float c = b0 + (float(first) + 0.5f - a0) * slope;
    for (int i = first; i <= last; ++i, c += slope) {
        const float inside = std::min(to, float(i + 1)) - std::max(from, float(i));
        const float top = c - across;
        const float bottom = c + across;
        const int j0 = floorInt(top);
        const int j1 = floorInt(bottom);
        if (inside <= 0 || j1 < 0 || j0 >= minorExtent)
            continue;
        QRgb *line = bits + i * majorStep;
        if (j0 == j1) {
            blend(line + j0 * minorStep, (bottom - top) * inside, pen);
            continue;
        }
        if (j0 >= 0)
            blend(line + j0 * minorStep, (float(j0 + 1) - top) * inside, pen);
        if (j1 < minorExtent)
            blend(line + j1 * minorStep, (bottom - float(j1)) * inside, pen);
        const int whole0 = std::max(j0 + 1, 0);
        const int whole1 = std::min(j1 - 1, minorExtent - 1);
        QRgb *px = line + whole0 * minorStep;
        if (inside >= 1) {
            for (int j = whole0; j <= whole1; ++j, px += minorStep)
                *px = pen.colour;
        } else {
            for (int j = whole0; j <= whole1; ++j, px += minorStep)
                blend(px, inside, pen);
        }
    }
}

// The antiderivative of clamp(u, 0, 1).
inline double rampIntegral(double u)
{
    if (u <= 0)
        return 0;
    return u < 1 ? u * u / 2 : u - 0.5;
}

// A piece of the curve within one pixel column, `width` pixels wide from yA
// to yB, all of it on one side of the row r.
struct TintPiece
{
    double width;
    double yA;
    double yB;
    int first, last; // pixel rows it touches, within the image
    int fullFirst, fullEnd; // rows wholly between it and the row: [fullFirst, fullEnd)

    TintPiece(double w, double a, double b, double r, int height)
        : width(w)
        , yA(a)
        , yB(b)
    {
        // Levels are not clamped: a piece may reach far beyond the image.
        const double lo = std::min({a, b, r});
        const double hi = std::max({a, b, r});
        first = int(std::floor(std::max(lo, 0.0)));
        last = std::min(height - 1, int(std::floor(std::min(hi, double(height)))));
        const double near = std::min(a, b), far = std::max(a, b);
        const double from = far <= r ? std::ceil(far) : std::ceil(r);
        const double to = far <= r ? std::floor(r) : std::floor(std::min(near, double(height)));
        fullFirst = int(std::clamp(from, 0.0, double(height)));
        fullEnd = std::max(fullFirst, int(std::clamp(to, 0.0, double(height))));
    }

    // How much of pixel row j lies between the piece and the row r, times
    // the piece's width: the mean over the piece of |ramp(y - j) - ramp(r - j)|,
    // the curve being on one side of r all along.
    double cover(int j, double r) const
    {
        if (j >= fullFirst && j < fullEnd)
            return width;
        if (j < first || j > last)
            return 0;
        const double dy = yB - yA;
        const double curve = std::abs(dy) < 1e-9
                ? std::clamp(yA - j, 0.0, 1.0)
                : (rampIntegral(yB - j) - rampIntegral(yA - j)) / dy;
        return width * std::abs(curve - std::clamp(r - j, 0.0, 1.0));
    }
};

// The tint, column by column: the rows of a column that its pieces cover
// whole form one run, blended row by row afterwards (along the image's
// lines, not down its columns); the few rows in part are blended at once.
class Tint
{
public:
    Tint(QImage &image, double row, QRgb colour, int alpha)
        : m_bits(reinterpret_cast<QRgb *>(image.bits()))
        , m_stride(image.bytesPerLine() / 4)
        , m_height(image.height())
        , m_row(row)
        , m_alpha(alpha)
        , m_runFirst(size_t(image.width()), 0)
        , m_runEnd(size_t(image.width()), 0)
    {
        m_pen.colour = colour | 0xff000000u;
        for (uint k = 0; k < 256; ++k)
            m_pen.share[k] = byteMul(m_pen.colour, k);
    }

    void add(double width, double yA, double yB)
    {
        m_pieces.emplace_back(width, yA, yB, m_row, m_height);
    }

    // Ends column c: its run of whole rows is kept, its other rows blended.
    void endColumn(int c)
    {
        if (m_pieces.empty())
            return;
        int first = m_height, last = -1, runFirst = 0, runEnd = m_height;
        for (const TintPiece &p : m_pieces) {
            first = std::min(first, p.first);
            last = std::max(last, p.last);
            runFirst = std::max(runFirst, p.fullFirst);
            runEnd = std::min(runEnd, p.fullEnd);
        }
        double width = 0;
        for (const TintPiece &p : m_pieces)
            width += p.width;
        // A column the curve does not span whole (the image's last) is
        // covered in part everywhere.
        if (width < 1 - 1e-9 || runEnd < runFirst)
            runFirst = runEnd = 0;
        m_runFirst[size_t(c)] = runFirst;
        m_runEnd[size_t(c)] = runEnd;
        for (int j = first; j <= last; ++j) {
            if (j >= runFirst && j < runEnd)
                continue;
            double cover = 0;
            for (const TintPiece &p : m_pieces)
                cover += p.cover(j, m_row);
            blend(m_bits[j * m_stride + c], std::min(cover, 1.0));
        }
        m_pieces.clear();
    }

    // The runs, in strips of a few columns taken row by row, so that each
    // step down a strip reaches one stretch of memory, and a strip spans only
    // the rows its own runs do.
    void blendRuns()
    {
        constexpr int Strip = 16;
        const int columns = int(m_runFirst.size());
        const QRgb whole = m_pen.share[m_alpha];
        const uint rest = uint(255 - m_alpha);
        for (int c0 = 0; c0 < columns; c0 += Strip) {
            const int c1 = std::min(columns, c0 + Strip);
            int rowFirst = m_height, rowEnd = 0;
            for (int c = c0; c < c1; ++c) {
                if (m_runEnd[size_t(c)] > m_runFirst[size_t(c)]) {
                    rowFirst = std::min(rowFirst, m_runFirst[size_t(c)]);
                    rowEnd = std::max(rowEnd, m_runEnd[size_t(c)]);
                }
            }
            for (int j = rowFirst; j < rowEnd; ++j) {
                QRgb *line = m_bits + j * m_stride;
                for (int c = c0; c < c1; ++c) {
                    if (j >= m_runFirst[size_t(c)] && j < m_runEnd[size_t(c)])
                        line[c] = line[c] ? whole + byteMul(line[c], rest) : whole;
                }
            }
        }
    }

private:
    void blend(QRgb &px, double cover)
    {
        const int a = int(cover * m_alpha + 0.5);
        if (a > 0)
            px = m_pen.share[a] + byteMul(px, uint(255 - a));
    }

    QRgb *m_bits;
    int m_stride;
    int m_height;
    double m_row;
    int m_alpha;
    Pen m_pen;
    std::vector<TintPiece> m_pieces; // of the column being gathered
    std::vector<int> m_runFirst;
    std::vector<int> m_runEnd;
};

} // namespace

namespace ChartStroke {

void polyline(QImage &image, const QVector<QPointF> &points, double scale, double width,
              QRgb colour)
{
    Q_ASSERT(image.format() == QImage::Format_ARGB32_Premultiplied);
    if (points.size() < 2 || image.isNull())
        return;
    Pen pen;
    pen.colour = colour | 0xff000000u;
    for (uint k = 0; k < 256; ++k)
        pen.share[k] = byteMul(pen.colour, k);
    QRgb *bits = reinterpret_cast<QRgb *>(image.bits());
    const int stride = image.bytesPerLine() / 4;
    // The margin keeps the caps of segments cut at the image's edges outside it.
    const QRectF box(-4, -4, image.width() + 8, image.height() + 8);
    const float halfWidth = float(width * scale / 2);
    for (int i = 1; i < points.size(); ++i) {
        QPointF p = points[i - 1] * scale;
        QPointF q = points[i] * scale;
        if (clip(p, q, box))
            segment(bits, stride, image.width(), image.height(), p, q, halfWidth, pen);
    }
}

void fillToRow(QImage &image, const QVector<QPointF> &points, double scale, double row, QRgb colour,
               int alpha)
{
    Q_ASSERT(image.format() == QImage::Format_ARGB32_Premultiplied);
    if (points.isEmpty() || image.isNull() || alpha <= 0)
        return;
    alpha = std::min(alpha, 255);
    const int width = image.width();
    const double r = row * scale;
    // The boundary from (0, row) along the curve to (w, row): x never runs
    // back, and points that are no numbers are left out, as the curves do.
    std::vector<QPointF> edge;
    edge.reserve(size_t(points.size()) + 2);
    edge.emplace_back(0.0, r);
    for (const QPointF &p : points) {
        const double x = p.x() * scale;
        const double y = p.y() * scale;
        if (std::isfinite(x) && std::isfinite(y))
            edge.emplace_back(std::clamp(x, edge.back().x(), double(width)), y);
    }
    edge.emplace_back(double(width), r);

    Tint tint(image, r, colour, alpha);
    int current = 0; // the column being gathered
    for (size_t k = 1; k < edge.size(); ++k) {
        const QPointF a = edge[k - 1];
        const QPointF b = edge[k];
        if (b.x() <= a.x())
            continue; // a step straight up or down covers no width
        const double slope = (b.y() - a.y()) / (b.x() - a.x());
        const int last = std::min(width - 1, int(std::ceil(b.x())) - 1);
        for (int c = std::max(0, int(std::floor(a.x()))); c <= last; ++c) {
            if (c != current) {
                tint.endColumn(current);
                current = c;
            }
            const double x0 = std::max(a.x(), double(c));
            const double x1 = std::min(b.x(), double(c + 1));
            const double y0 = a.y() + (x0 - a.x()) * slope;
            const double y1 = a.y() + (x1 - a.x()) * slope;
            // A piece that crosses the row is cut there: each part lies on
            // one side of it.
            if ((y0 - r) * (y1 - r) < 0) {
                const double xc = x0 + (r - y0) / (y1 - y0) * (x1 - x0);
                tint.add(xc - x0, y0, r);
                tint.add(x1 - xc, r, y1);
            } else {
                tint.add(x1 - x0, y0, y1);
            }
        }
    }
    tint.endColumn(current);
    tint.blendRuns();
}

} // namespace ChartStroke
