#pragma once

// What every benchmark shares: the smoke switch, the event loop run until a
// condition holds, the thread's CPU time, and min/median/max of a series of
// timings.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QtGlobal>

namespace Bench {

// A smoke run (argument --smoke, or KORVEX_BENCH_SMOKE=1) produces every
// figure once, as briefly as it can, so the test run catches a benchmark that
// no longer works; its numbers mean nothing.
inline bool smoke(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--smoke") == 0)
            return true;
    return qEnvironmentVariableIntValue("KORVEX_BENCH_SMOKE") == 1;
}

// No log lines at all: the figures are the whole output.
inline void quiet()
{
    QLoggingCategory::setFilterRules(
            QStringLiteral("default.debug=false\ndefault.warning=false\nkorvex.*.warning=false"));
}

// The value of "--name value" on the command line, or `fallback`.
inline double option(int argc, char **argv, const char *name, double fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return std::atof(argv[i + 1]);
    return fallback;
}

// Runs the event loop until `done` holds (at most `ms`).
template<class F> bool spin(F done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return done();
}

// The CPU time the calling thread has taken, in ms: on a loaded machine a
// steadier measure than the wall clock of what the thread does.
inline double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct Spread
{
    double min = 0;
    double median = 0;
    double max = 0;
    int runs = 0;
};

inline Spread spread(std::vector<double> v)
{
    Spread s;
    s.runs = int(v.size());
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    s.min = v.front();
    s.max = v.back();
    s.median = v[v.size() / 2];
    return s;
}

// "what: min/median/max unit (n runs)", one line, with an optional goal.
inline void print(const char *what, const Spread &s, const char *unit, const char *goal = "")
{
    std::printf("  %-52s %8.1f /%8.1f /%8.1f %s (%d run%s)%s\n", what, s.min, s.median, s.max, unit,
                s.runs, s.runs == 1 ? "" : "s", goal);
}

} // namespace Bench
