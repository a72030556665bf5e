#pragma once

#include "eqtypes.h"

#include <array>
#include <QLineF>
#include <QVector>

class QPainterPath;

// Building one channel's curve: the product of its bands and crossovers,
// sampled at 481 fixed frequencies, as a polyline in chart pixels.
namespace ChartCurve {

constexpr int SampleCount = 481;
const std::array<double, SampleCount> &sampleFrequencies();

// y of a level: +15 dB on the top edge, 0 dB on row h div 2, not clamped.
double levelToY(double db, int h);

// Appends the polyline of `levelsDb` (one per sample) for a chart of w x h.
// Non-finite points are left out, and the path starts at the first finite one
// (so a notch at 20 Hz cannot pull a line in from the origin).
void appendLevels(QPainterPath &path, const double *levelsDb, int w, int h);

// The direct form: evaluates every sample of the product of the given bands
// (records brought into range first) and the two filters, and appends it.
// withFilters false: the crossovers are left out of the product.
void buildFromBands(QPainterPath &path, const FilterParams &lp, const FilterParams &hp,
                    const EqParams *bands, int bandCount, int w, int h, bool withFilters = true);

// The polyline of `path` (points in increasing x) as contiguous segments from
// its first to its last point, leaving out points that the segment replacing
// them passes within `tolerance` pixels of.
QVector<QLineF> strokeSegments(const QPainterPath &path, double tolerance);

} // namespace ChartCurve
