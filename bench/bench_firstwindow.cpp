// The first model window of a process and a later one: W47 against the
// emulated amplifier, from the model's identification to the window on
// screen (built, shown, painted once and, on a window system, exposed).  The
// first window pays for what the process has not made yet (fonts, style
// sheets, fresh heap), so each run is a process of its own: the benchmark
// starts itself once per run with --child, which prints the two times.
//
// The platform comes from the environment (QT_QPA_PLATFORM, offscreen when
// unset): run it once as is and once under xvfb-run -a with
// QT_QPA_PLATFORM=xcb for the figures on an X server.  With --against PATH
// the runs alternate between this build and the same benchmark of another
// build, and both are printed side by side: the two are measured under the
// same load.

#include "benchchild.h"
#include "emulatorinstaller.h"
#include "modelflags.h"
#include "w47window.h"

#include <cstdio>
#include <vector>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QWindow>

namespace {

struct Shown
{
    double wallMs = 0;
    double cpuMs = 0;
};

// Tells whether the widget it watches has been painted.
class PaintSeen : public QObject
{
public:
    bool seen = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

// One window from its construction to its first paint on screen; the
// window is handed back, as its end is no part of the figure.
// Never inlined: a profiler can count it alone.
Q_NEVER_INLINE Shown showWindow(ModelWindow **window)
{
    const double cpu = Bench::threadCpuMs();
    QElapsedTimer t;
    t.start();
    auto *w = new W47Window(nullptr);
    PaintSeen painted;
    w->installEventFilter(&painted);
    w->show();
    w->repaint();
    // On a window system the window is on screen once exposed; a platform
    // that reports it exposed at once paints it as it handles the exposure.
    while ((!w->windowHandle()->isExposed() || !painted.seen) && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    w->removeEventFilter(&painted);
    *window = w;
    return {t.nsecsElapsed() / 1e6, Bench::threadCpuMs() - cpu};
}

Shown showAndClose()
{
    ModelWindow *w = nullptr;
    const Shown shown = showWindow(&w);
    delete w;
    QCoreApplication::processEvents();
    return shown;
}

int child(int argc, char **argv)
{
    Bench::childBeforeApp(Model::W47);
    QApplication app(argc, argv);
    Bench::childAfterApp(app, Model::W47, QStringLiteral("W47"));
    const Shown first = showAndClose();
    const Shown later = showAndClose();
    std::printf("%.3f %.3f %.3f %.3f\n", first.wallMs, first.cpuMs, later.wallMs, later.cpuMs);
    EmulatorInstaller::uninstall();
    return 0;
}

struct Series
{
    std::vector<double> first;
    std::vector<double> firstCpu;
    std::vector<double> later;
    std::vector<double> laterCpu;
};

// One child run of `program`, its figures added to `s`; false on failure.
bool runChild(const QString &program, Series &s)
{
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
    p.setProcessEnvironment(Bench::childEnvironment());
    p.start(program, {QStringLiteral("--child")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return false;
    const QList<QByteArray> f = p.readAllStandardOutput().trimmed().split(' ');
    if (f.size() != 4)
        return false;
    s.first.push_back(f.at(0).toDouble());
    s.firstCpu.push_back(f.at(1).toDouble());
    s.later.push_back(f.at(2).toDouble());
    s.laterCpu.push_back(f.at(3).toDouble());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--child") == 0)
            return child(argc, argv);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    const bool smoke = Bench::smoke(argc, argv);
    const int runs = smoke ? 1 : int(Bench::option(argc, argv, "--runs", 12));
    const QString other = Bench::textOption(argc, argv, "--against");

    const QString self = QCoreApplication::applicationFilePath();
    Series mine;
    Series theirs;
    for (int k = 0; k < runs; ++k) {
        for (int side = 0; side < (other.isEmpty() ? 1 : 2); ++side) {
            // Alternate which build goes first, so neither always runs on a
            // machine the other has just warmed.
            const bool selfNow = other.isEmpty() || (side == 0) == (k % 2 == 0);
            if (!runChild(selfNow ? self : other, selfNow ? mine : theirs)) {
                std::printf("a run of %s failed\n", qPrintable(selfNow ? self : other));
                return 1;
            }
        }
    }

    std::printf("W47 window on %s, identification to window on screen (min / median / max)\n",
                qgetenv("QT_QPA_PLATFORM").constData());
    auto print = [](const char *who, const Series &s) {
        std::printf(" %s\n", who);
        Bench::print("the first window of a process", Bench::spread(s.first), "ms",
                     " (goal at most 150 ms)");
        Bench::print("  of it on the CPU (the main thread)", Bench::spread(s.firstCpu), "ms");
        Bench::print("a later window of the same process", Bench::spread(s.later), "ms");
        Bench::print("  of it on the CPU (the main thread)", Bench::spread(s.laterCpu), "ms");
    };
    print("this build", mine);
    if (!other.isEmpty())
        print(qPrintable(QStringLiteral("against %1").arg(other)), theirs);
    return 0;
}
