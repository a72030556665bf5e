#include "chartstroke.h"

#include <algorithm>
#include <cmath>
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

} // namespace ChartStroke
