// The first model window of a process and a later one: W47 against the
// emulated amplifier, from the model's identification to the window on
// screen (built, shown and its first paint since it was exposed handed to
// the window system).  The first window pays for what the process has not
// made yet (fonts, style sheets, fresh heap), so each run is a process of its
// own: the benchmark starts itself once per run with --child, which prints
// the two times.
//
// The platform comes from the environment (QT_QPA_PLATFORM, offscreen when
// unset): run it once as is and once under xvfb-run -a with
// QT_QPA_PLATFORM=xcb for the figures on an X server, where it turns GL off
// as the live measure runs (QT_XCB_GL_INTEGRATION=none, unless set).  With
// --against PATH the runs alternate between this build and the same
// benchmark of another build, and both are printed side by side: the two are
// measured under the same load.

#include "benchchild.h"
#include "emulatorinstaller.h"
#include "modelflags.h"
#include "w47window.h"

#include <cstdio>
#include <vector>
#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

namespace {

struct Shown
{
    double wallMs = 0;
    double cpuMs = 0;
};

// Tells when the window it watches is on screen: at the end of the first
// event from the window system (an exposure, or an update it asked for)
// after which the window is exposed and has been painted.  Its paint is
// handed to the window system as that event ends.
class ShowWatch : public QApplication
{
public:
    using QApplication::QApplication;

    // Watches `w` from now on, its times taken from `clock`.
    void watch(QWidget *w, const QElapsedTimer &clock, double cpuAtStart)
    {
        m_window = w;
        m_clock = clock;
        m_cpuAtStart = cpuAtStart;
        m_painted = false;
        m_onScreen = false;
    }
    void stop() { m_window = nullptr; }
    bool onScreen() const { return m_onScreen; }
    // The times from the start to the window on screen.
    const Shown &shown() const { return m_shown; }

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (m_window && receiver == m_window && event->type() == QEvent::Paint)
            m_painted = true;
        ++m_depth;
        const bool done = QApplication::notify(receiver, event);
        --m_depth;
        if (m_depth == 0 && m_window && !m_onScreen && m_painted && m_window->windowHandle()
            && m_window->windowHandle()->isExposed()) {
            // Taken at once: the event loop goes on to what is pending.
            m_shown = {m_clock.nsecsElapsed() / 1e6, Bench::threadCpuMs() - m_cpuAtStart};
            m_onScreen = true;
        }
        return done;
    }

private:
    QWidget *m_window = nullptr;
    QElapsedTimer m_clock;
    double m_cpuAtStart = 0;
    Shown m_shown;
    bool m_painted = false;
    bool m_onScreen = false;
    int m_depth = 0;
};

ShowWatch *watcher()
{
    return static_cast<ShowWatch *>(QCoreApplication::instance());
}

// One window from its construction to its first paint on screen; the
// window is handed back, as its end is no part of the figure.
// Never inlined: a profiler can count it alone.
Q_NEVER_INLINE Shown showWindow(ModelWindow **window)
{
    const double cpu = Bench::threadCpuMs();
    QElapsedTimer t;
    t.start();
    auto *w = new W47Window(nullptr);
    watcher()->watch(w, t, cpu);
    w->show();
    Bench::spin([] { return watcher()->onScreen(); }, 5000);
    watcher()->stop();
    *window = w;
    return watcher()->onScreen() ? watcher()->shown()
                                 : Shown{t.nsecsElapsed() / 1e6, Bench::threadCpuMs() - cpu};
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
    ShowWatch app(argc, argv);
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
    const QList<QByteArray> f = Bench::childRun(program, {QStringLiteral("--child")});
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

    Bench::windowSystemDefaults();
    QCoreApplication app(argc, argv);
    const bool smoke = Bench::smoke(argc, argv);
    const int runs = smoke ? 1 : int(Bench::option(argc, argv, "--runs", 12));
    const QString other = Bench::against(argc, argv);

    Series mine;
    Series theirs;
    if (!Bench::alternate(runs, other, [&](const QString &program, bool self) {
            return runChild(program, self ? mine : theirs);
        }))
        return 1;

    std::printf("W47 window on %s (GL integration %s), identification to window on screen "
                "(min / median / max)\n",
                qgetenv("QT_QPA_PLATFORM").constData(),
                qgetenv("QT_XCB_GL_INTEGRATION").constData());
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
