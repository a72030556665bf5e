#include "chartcurve.h"

#include "chartgeometry.h"
#include "eqresponse.h"

#include <cmath>
#include <QPainterPath>

namespace ChartCurve {

const std::array<double, SampleCount> &sampleFrequencies()
{
    static const std::array<double, SampleCount> table = [] {
        std::array<double, SampleCount> t{};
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

double levelToY(double db, int h)
{
    return (h / 2) - (h * 0.5) * (db / 15.0);
}

void appendLevels(QPainterPath &path, const double *levelsDb, int w, int h)
{
    const auto &freqs = sampleFrequencies();
    bool started = false;
    for (int i = 0; i < SampleCount; ++i) {
        const double x = freqToCurveXAt(freqs[i], 0, w);
        const double y = levelToY(levelsDb[i], h);
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        if (started) {
            path.lineTo(x, y);
        } else {
            path.moveTo(x, y);
            started = true;
        }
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
// the tolerance form a shrinking window; the segment ends where the next point
// leaves it.  Curves run left to right, so directions stay within a half turn
// and need no wrap-around.
QVector<QLineF> strokeSegments(const QPainterPath &path, double tolerance)
{
    QVector<QLineF> lines;
    const int n = path.elementCount();
    if (n < 2)
        return lines;
    QPointF from = path.elementAt(0);
    QPointF last;
    double lo = 0, hi = 0;
    // Directions from `from` that pass within the tolerance of p.
    auto cone = [&](const QPointF &p, double &a, double &b) {
        const QPointF v = p - from;
        const double r = std::hypot(v.x(), v.y());
        const double theta = std::atan2(v.y(), v.x());
        const double spread = r > tolerance ? std::asin(tolerance / r) : M_PI;
        a = theta - spread;
        b = theta + spread;
        return theta;
    };
    last = path.elementAt(1);
    cone(last, lo, hi);
    for (int i = 2; i < n; ++i) {
        const QPointF next = path.elementAt(i);
        double a, b;
        const double theta = cone(next, a, b);
        if (theta >= lo && theta <= hi) {
            lo = std::max(lo, a);
            hi = std::min(hi, b);
        } else {
            lines.append(QLineF(from, last));
            from = last;
            cone(next, lo, hi);
        }
        last = next;
    }
    lines.append(QLineF(from, last));
    return lines;
}

} // namespace ChartCurve
