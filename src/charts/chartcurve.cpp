#include "chartcurve.h"

#include "chartgeometry.h"
#include "eqresponse.h"

#include <cmath>
#include <QPainterPath>

namespace ChartCurve {

const SampleRow &sampleFrequencies()
{
    static const SampleRow table = [] {
        SampleRow t{};
        int n = 0;
        for (double f = 20.0; int(f) < 50; f += 0.5)
            t[n++] = f;
        struct Run
        {
            int from, to, step;
        };
        const Run runs[]
                = {{50, 99, 1},      {100, 198, 2},    {200, 495, 5},     {500, 990, 10},
                   {1000, 1980, 20}, {2000, 4950, 50}, {5000, 9900, 100}, {10000, 20000, 200}};
        for (const Run &r : runs)
            for (int f = r.from; f <= r.to; f += r.step)
                t[n++] = f;
        Q_ASSERT(n == SampleCount);
        return t;
    }();
    return table;
}

SampleRow sampleXs(int w)
{
    const SampleRow &freqs = sampleFrequencies();
    SampleRow xs;
    for (int i = 0; i < SampleCount; ++i)
        xs[size_t(i)] = freqToCurveXAt(freqs[size_t(i)], 0, w);
    return xs;
}

void appendLevels(QPainterPath &path, const double *levelsDb, int w, int h)
{
    QPolygonF points;
    levelPoints(points, levelsDb, sampleXs(w), h);
    path.addPolygon(points);
}

void levelPoints(QPolygonF &points, const double *levelsDb, const SampleRow &xs, int h)
{
    points.clear();
    points.reserve(SampleCount);
    for (int i = 0; i < SampleCount; ++i) {
        const double x = xs[size_t(i)];
        const double y = levelToY(levelsDb[i], h);
        if (std::isfinite(x) && std::isfinite(y))
            points.append(QPointF(x, y));
    }
}

void buildFromBands(QPainterPath &path, const FilterParams &lp, const FilterParams &hp,
                    const EqParams *bands, int bandCount, int w, int h, bool withFilters)
{
    const FilterParams l = boundedFilter(lp);
    const FilterParams p = boundedFilter(hp);
    const auto &freqs = sampleFrequencies();
    double levels[SampleCount];
    for (int i = 0; i < SampleCount; ++i) {
        const double f = freqs[i];
        EqComplex r{1.0, 0.0};
        for (int b = 0; b < bandCount; ++b) {
            if (bands[b].bypass)
                continue;
            const EqParams e = boundedBand(bands[b]);
            r = r * eqBandResponse(f, e.kind, e.freq, e.gain, e.q);
        }
        if (withFilters)
            r = r * highpassResponse(f, p.freq, p.type, p.oct)
                    * lowpassResponse(f, l.freq, l.type, l.oct);
        levels[i] = responseMagnitudeDb(r);
    }
    appendLevels(path, levels, w, h);
}

// The directions from a segment's start that keep each dropped point within
// the tolerance form a shrinking window, bounded by the tangents from the start
// to the tolerance circles of the points; the segment ends where the next point
// leaves it.  Curves run left to right, so the window stays within a half turn
// and its bounds compare by the sign of a cross product.
QVector<QPointF> strokePoints(const QVector<QPointF> &points, double tolerance)
{
    QVector<QPointF> kept;
    const int n = points.size();
    if (n == 0)
        return kept;
    auto cross = [](const QPointF &a, const QPointF &b) { return a.x() * b.y() - a.y() * b.x(); };
    QPointF from = points[0];
    kept.append(from);
    // The window: from lo counter-clockwise to hi; open while every point
    // since `from` lies within the tolerance of `from` itself.
    QPointF lo, hi;
    bool open = true;
    // Narrows the window to the directions that pass within the tolerance of v
    // (relative to `from`).
    auto narrow = [&](const QPointF &v) {
        const double r2 = QPointF::dotProduct(v, v);
        if (r2 <= tolerance * tolerance)
            return;
        const double c = std::sqrt(r2 - tolerance * tolerance);
        const QPointF side(-v.y() * tolerance, v.x() * tolerance);
        const QPointF a = v * c - side;
        const QPointF b = v * c + side;
        if (open) {
            lo = a;
            hi = b;
            open = false;
            return;
        }
        if (cross(lo, a) > 0)
            lo = a;
        if (cross(hi, b) < 0)
            hi = b;
    };
    QPointF last = from;
    for (int i = 1; i < n; ++i) {
        const QPointF next = points[i];
        QPointF v = next - from;
        if (!open && (cross(lo, v) < 0 || cross(v, hi) < 0)) {
            kept.append(last);
            from = last;
            open = true;
            v = next - from;
        }
        narrow(v);
        last = next;
    }
    if (n > 1)
        kept.append(last);
    return kept;
}

} // namespace ChartCurve
