#pragma once

#include "eqtypes.h"

#include <array>
#include <QPointF>
#include <QPolygonF>
#include <QVector>

class QPainterPath;

// Building one channel's curve: the product of its bands and crossovers,
// sampled at 481 fixed frequencies, as a polyline in chart pixels.
namespace ChartCurve {

constexpr int SampleCount = 481;
using SampleRow = std::array<double, SampleCount>;
const SampleRow &sampleFrequencies();
// x of every sample in a chart of width w (chart pixels).
SampleRow sampleXs(int w);

// y of a level: +15 dB on the top edge, 0 dB on row h div 2, not clamped.
inline double levelToY(double db, int h)
{
    return (h / 2) - (h * 0.5) * (db / 15.0);
}

// Appends the polyline of `levelsDb` (one per sample) for a chart of w x h.
// Non-finite points are left out, and the path starts at the first finite one
// (so a notch at 20 Hz cannot pull a line in from the origin).
void appendLevels(QPainterPath &path, const double *levelsDb, int w, int h);
// The points of that polyline, with the samples' x positions given (sampleXs
// of the width); they replace what `points` held.
void levelPoints(QPolygonF &points, const double *levelsDb, const SampleRow &xs, int h);

// The direct form: evaluates every sample of the product of the given bands
// (records brought into range first) and the two filters, and appends it.
// withFilters false: the crossovers are left out of the product.
void buildFromBands(QPainterPath &path, const FilterParams &lp, const FilterParams &hp,
                    const EqParams *bands, int bandCount, int w, int h, bool withFilters = true);

// The points of a polyline (points in increasing x) that are drawn: its first
// and last point and those between that the segment replacing them would not
// pass within `tolerance` pixels of.
QVector<QPointF> strokePoints(const QVector<QPointF> &points, double tolerance);

} // namespace ChartCurve
