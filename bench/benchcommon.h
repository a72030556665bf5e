#pragma once

// What every benchmark shares: the smoke switch, the event loop run until a
// condition holds, runs of a benchmark's own child processes (alternating with
// another build's), and min/median/max of a series of timings.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPair>
#include <QProcess>
#include <QStringList>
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

// Benchmarks that measure a window in child processes: the window system
// from the environment, offscreen where it names none, and GL off unless it
// says otherwise, as the live measure runs.  Call before the application.
inline void windowSystemDefaults()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

// The value of "--against PATH": the same benchmark of another build, empty
// when not given.
inline QString against(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--against") == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    return {};
}

// The words a child run of `program` with `arguments` printed on its
// standard output, empty when it failed; `env` adds to the environment.
inline QList<QByteArray> childRun(const QString &program, const QStringList &arguments,
                                  const QList<QPair<QString, QString>> &env = {})
{
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
    // In a sanitized build on an X server the checks find the window
    // system's libraries (GL memory held at exit, the keyboard library's
    // counted strings taken for unterminated ones); a figure needs no verdict
    // on them.
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("ASAN_OPTIONS"),
             e.value(QStringLiteral("ASAN_OPTIONS"))
                     + QStringLiteral(":detect_leaks=0:strict_string_checks=0"));
    for (const auto &v : env)
        e.insert(v.first, v.second);
    p.setProcessEnvironment(e);
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    const QByteArray out = p.readAllStandardOutput().simplified();
    return out.isEmpty() ? QList<QByteArray>() : out.split(' ');
}

// `runs` rounds of `run(program, mine)`: this benchmark's program, and where
// `other` is given that one too, the two taking turns at going first so that
// neither always runs on a machine the other has just warmed.  False, with a
// line saying which, as soon as a run fails.
inline bool alternate(int runs, const QString &other,
                      const std::function<bool(const QString &program, bool mine)> &run)
{
    const QString self = QCoreApplication::applicationFilePath();
    for (int k = 0; k < runs; ++k) {
        for (int side = 0; side < (other.isEmpty() ? 1 : 2); ++side) {
            const bool selfNow = other.isEmpty() || (side == 0) == (k % 2 == 0);
            if (!run(selfNow ? self : other, selfNow)) {
                std::printf("a run of %s failed\n", qPrintable(selfNow ? self : other));
                return false;
            }
        }
    }
    return true;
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
