// The W47 window against the emulated amplifier: the time from the model's
// identification to the window shown (built, laid out and painted once), and
// the time from the answer that completes the link-up read to every control
// refreshed from it and painted, each refresh changing every control.  Each figure is the median of
// timed runs.

#include "appvar.h"
#include "deviceinfo.h"
#include "dspcommunicator.h"
#include "emulatedamplifier.h"
#include "emulatorinstaller.h"
#include "modelflags.h"
#include "w47window.h"

#include <algorithm>
#include <cstdio>
#include <vector>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTimer>

namespace {
double median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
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

// A live image whose every channel differs from the defaults, so that the
// refresh changes every control.
AppVar seeded(const AppVar &base, int outputs)
{
    AppVar img = base;
    img.masterLevelWord = 0x8000 | 125;
    img.bridgeWord = 0x000F;
    img.linkGroups[4] = 0x0070;
    for (int c = 0; c < outputs; ++c) {
        OutChannelRecord &r = img.out[c];
        for (int b = 0; b < AppVarLimits::OutputBands; ++b) {
            r.bands[b].gain = qint16(150 - 10 * ((b + c) % 13 - 6));
            r.bands[b].q = quint16(100 + 7 * b + c);
        }
        r.hpFreq = quint16(40 + 10 * c);
        r.lpFreq = quint16(8000 + 100 * c);
        r.levelWord = quint16(15 * c + 10);
        r.phaseDelayWord = quint16(25 * c + 3);
        r.mixerSwitches = quint32((c * 37 + 5) & 0xFF);
    }
    return img;
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    EmulatedAmplifier *amp = EmulatorInstaller::install(Model::W47);
    deviceInfo = QString::fromLatin1(amp->profile().modelText);
    selectedModel = Model::W47;
    const AppVar factory = amp->factoryImage(0);
    const AppVar image = seeded(factory, amp->profile().outputs);
    amp->setImage(0, image);

    constexpr int Builds = 15;
    std::vector<double> shown;
    for (int k = 0; k < Builds; ++k) {
        QElapsedTimer t;
        t.start();
        auto *w = new W47Window(nullptr);
        w->show();
        w->repaint();
        shown.push_back(t.nsecsElapsed() / 1e6);
        delete w;
    }

    // One window linked up.  Its own refresh runs on the answer that
    // completes the read (the last threshold), right after that answer's
    // progress step: the time between the two is the refresh.
    auto *w = new W47Window(nullptr);
    w->tickTimer()->setInterval(1);
    w->show();
    bool read = false;
    QElapsedTimer sinceStep;
    double firstRefresh = 0;
    QObject::connect(w->dsp(), &DSPCommunicator::loadingProgressUpdated, [&](bool last) {
        read = read || last;
        sinceStep.start();
    });
    QObject::connect(w->dsp(), &DSPCommunicator::initUsbReady, [&] {
        if (firstRefresh == 0)
            firstRefresh = sinceStep.nsecsElapsed() / 1e6;
    });
    QElapsedTimer linkClock;
    linkClock.start();
    if (!spin([&] { return read; }, 20000)) {
        std::printf("link-up read did not finish\n");
        return 1;
    }
    const double linkMs = linkClock.nsecsElapsed() / 1e6;
    constexpr int Refreshes = 30;
    std::vector<double> refreshed;
    std::vector<double> painted;
    for (int k = 0; k < Refreshes; ++k) {
        // Every other refresh brings the factory image back, so that each
        // one changes every control.
        liveAppVar = k % 2 ? image : factory;
        QCoreApplication::processEvents();
        QElapsedTimer t;
        t.start();
        emit w->dsp()->initUsbReady();
        const double data = t.nsecsElapsed() / 1e6;
        // The controls repaint on the next turn of the event loop.
        QCoreApplication::processEvents();
        refreshed.push_back(t.nsecsElapsed() / 1e6);
        painted.push_back(refreshed.back() - data);
    }
    delete w;

    std::printf("W47 window against the emulated amplifier (median of %d / %d runs)\n", Builds,
                Refreshes);
    std::printf("  identification to window shown: %.1f ms (goal at most 150 ms)\n", median(shown));
    std::printf("  last link-up answer to every control refreshed: %.1f ms (goal at most 50 ms)\n",
                median(refreshed));
    std::printf("    of which the repaint of what changed: %.1f ms\n", median(painted));
    std::printf("  the link-up's own refresh of a new window, before its repaint: %.1f ms\n",
                firstRefresh);
    std::printf("  whole link-up read at a 1 ms tick, for scale: %.0f ms\n", linkMs);
    EmulatorInstaller::uninstall();
    return 0;
}
