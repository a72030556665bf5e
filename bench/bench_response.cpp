// Response curve of one output channel: 31 bands and both crossovers over the
// 481 samples, evaluated directly and through the per-band cache the chart
// uses (full evaluation, one band changed, geometry only).
#include "appvar.h"
#include "benchcommon.h"
#include "channelresponse.h"
#include "chartcurve.h"

#include <cstdio>
#include <vector>
#include <QElapsedTimer>
#include <QPainterPath>

namespace {

bool smokeRun = false;

// Types cycle through 0 to 5, Q climbs from 0.5 to 9.5 and gains run from -5 to 5 dB, so
// neighbouring bands differ; bands 5, 16 and 27 get a gain of 0.
std::vector<EqParams> busyBands()
{
    std::vector<EqParams> b;
    for (int i = 0; i < 31; ++i)
        b.push_back(EqParams{i % 6, int(IsoThirdOctaveCentres[i]), 0.5 + i * 0.3, (i % 11) - 5.0,
                             false});
    return b;
}

// Prints the mean, not a median: one clock spans all runs, and the total is divided by `runs`
// after a smoke run has cut it to 1.
template<class F> void report(const char *what, int runs, F f)
{
    if (smokeRun)
        runs = 1;
    f(); // warm-up
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < runs; ++i)
        f();
    std::printf("%-48s %9.1f us\n", what, t.nsecsElapsed() / 1000.0 / runs);
}

} // namespace

int main(int argc, char **argv)
{
    smokeRun = Bench::smoke(argc, argv);
    auto bands = busyBands();
    const FilterParams hp{FilterLinkwitz, 60, 4};
    const FilterParams lp{FilterBessel, 12000, 6};
    const int w = 1000, h = 182;
    // Volatile, so the compiler must keep the additions that use each path.
    volatile int sink = 0;

    report("direct: product of 31 bands + 2 filters", 200, [&] {
        QPainterPath p;
        ChartCurve::buildFromBands(p, lp, hp, bands.data(), 31, w, h);
        sink += p.elementCount();
    });
    report("cache: every row evaluated", 200, [&] {
        // Built anew in each call, so no row can be reused; its construction is part of the
        // figure.
        ChannelResponse r(31);
        QPainterPath p;
        ChartCurve::appendLevels(p, r.update(bands.data(), hp, lp, true), w, h);
        sink += p.elementCount();
    });
    // Filled before timing and shared by the next two reports, whose order matters.
    ChannelResponse cached(31);
    cached.update(bands.data(), hp, lp, true);
    int step = 0;
    report("cache: one band changed (a drag step)", 2000, [&] {
        // Steps through -14 to 14, then -15, so consecutive calls never repeat a gain.
        bands[17].gain = (++step % 30) - 15.0;
        QPainterPath p;
        ChartCurve::appendLevels(p, cached.update(bands.data(), hp, lp, true), w, h);
        sink += p.elementCount() + cached.lastEvaluated();
    });
    // Bands stay as the last drag step left them, which `cached` has already seen.
    report("cache: nothing changed (a resize)", 2000, [&] {
        QPainterPath p;
        ChartCurve::appendLevels(p, cached.update(bands.data(), hp, lp, true), w, h);
        sink += p.elementCount();
    });
    return sink == -1;
}
