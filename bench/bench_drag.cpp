// A two-second drag at 60 mouse events a second on one EQ band of a W47 group
// of 16 linked outputs, sent through DSPCommunicator into the worker against
// the emulated amplifier: how long after the last event the amplifier holds
// every final value, and how many reports it took, with and without merging
// superseded reports in the worker's ring.  Time is counted in worker ticks
// (10 ms each in a window), so the figures do not depend on the machine.

#include "benchcommon.h"
#include "eqdrag.h"
#include "linkharness.h"
#include "modelflags.h"

#include <cstdio>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

namespace {
bool run(const char *what, bool merge, int durationMs)
{
    LinkHarness link(Model::W47);
    if (!link.linkUp()) {
        std::printf("link-up read did not finish\n");
        return false;
    }
    link.worker().setMergeSuperseded(merge);
    EqDrag drag;
    drag.durationMs = durationMs;
    QElapsedTimer wall;
    wall.start();
    const EqDragResult r = runEqDrag(link, drag);
    const double ms = double(wall.nsecsElapsed()) / 1e6;
    std::printf("%s\n", what);
    std::printf("  events %d, reports sent %d, written %d, refused %d, most waiting %d\n", r.events,
                r.pushed, r.written, r.refused, r.peakPending);
    if (r.ticksToFinal >= 0)
        std::printf("  every final value on the device %d ticks after the last event (%.2f s at "
                    "10 ms; goal %d ticks)\n",
                    r.ticksToFinal, r.ticksToFinal / 100.0, drag.members + 3);
    else
        std::printf("  the device never held every final value\n");
    std::printf("  simulated here in %.1f ms of wall clock\n", ms);
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Bench::quiet();
    if (Bench::smoke(argc, argv))
        return run("0.2 s drag, 16 linked outputs, merging", true, 200) ? 0 : 1;
    const bool ok = run("2 s drag, 16 linked outputs, merging", true, 2000)
            && run("2 s drag, 16 linked outputs, every report kept", false, 2000)
            && run("5 s drag, 16 linked outputs, merging", true, 5000)
            && run("5 s drag, 16 linked outputs, every report kept", false, 5000);
    return ok ? 0 : 1;
}
