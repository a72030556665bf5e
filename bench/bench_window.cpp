// Model windows against the emulated amplifier: W47, and the largest window
// of the two other families (G9, J35).  Per model: the time from the model's
// identification to the window shown (built, laid out and painted once); the
// time from the answer that completes the link-up read to every control
// refreshed from it and painted, each refresh changing every control; and
// what a window is made of (its objects and widgets, the heap it takes).
// Each timed figure is given as min/median/max of its runs.

#include "appvar.h"
#include "benchcommon.h"
#include "deviceinfo.h"
#include "dspcommunicator.h"
#include "emulatedamplifier.h"
#include "emulatorinstaller.h"
#include "g9window.h"
#include "j35window.h"
#include "modelflags.h"
#include "w47window.h"

#include <cstdio>
#include <functional>
#include <vector>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTimer>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Bytes of heap in use, where the C library tells (not under
// AddressSanitizer, which keeps its own heap); -1 elsewhere.
double heapBytes()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))             \
        && !defined(__SANITIZE_ADDRESS__)
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd);
#else
    return -1;
#endif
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

struct WindowModel
{
    const char *name;
    Select flag;
    std::function<ModelWindow *()> create;
};

bool run(const WindowModel &model, int builds, int refreshes)
{
    EmulatedAmplifier *amp = EmulatorInstaller::install(model.flag);
    deviceInfo = QString::fromLatin1(amp->profile().modelText);
    selectedModel = model.flag;
    const AppVar factory = amp->factoryImage(0);
    const AppVar image = seeded(factory, amp->profile().outputs);
    amp->setImage(0, image);

    std::vector<double> shown;
    int objects = 0;
    int widgets = 0;
    double heap = 0;
    for (int k = 0; k < builds; ++k) {
        const double heapBefore = heapBytes();
        QElapsedTimer t;
        t.start();
        ModelWindow *w = model.create();
        w->show();
        w->repaint();
        shown.push_back(t.nsecsElapsed() / 1e6);
        objects = int(w->findChildren<QObject *>().size());
        widgets = int(w->findChildren<QWidget *>().size());
        heap = heapBytes() - heapBefore;
        delete w;
    }

    // One window linked up.  Its own refresh runs on the answer that
    // completes the read (the last threshold), right after that answer's
    // progress step: the time between the two is the refresh.
    ModelWindow *w = model.create();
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
    if (!Bench::spin([&] { return read; }, 60000)) {
        std::printf("%s: link-up read did not finish\n", model.name);
        delete w;
        EmulatorInstaller::uninstall();
        return false;
    }
    const double linkMs = linkClock.nsecsElapsed() / 1e6;
    const int linkedObjects = int(w->findChildren<QObject *>().size());
    std::vector<double> refreshed;
    std::vector<double> painted;
    for (int k = 0; k < refreshes; ++k) {
        // Every other refresh brings the factory image back, so that each
        // one changes every control.
        liveAppVar = k % 2 ? factory : image;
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
    EmulatorInstaller::uninstall();

    std::printf("%s window against the emulated amplifier (min / median / max)\n", model.name);
    Bench::print("identification to window shown", Bench::spread(shown), "ms",
                 " (goal at most 150 ms)");
    Bench::print("last link-up answer to every control refreshed", Bench::spread(refreshed), "ms",
                 " (goal at most 50 ms)");
    Bench::print("  of which the repaint of what changed", Bench::spread(painted), "ms");
    std::printf("  the link-up's own refresh of a new window, before its repaint: %.1f ms\n",
                firstRefresh);
    std::printf("  whole link-up read at a 1 ms tick, for scale: %.0f ms\n", linkMs);
    std::printf("  a new window: %d objects, %d of them widgets", objects, widgets);
    if (heap >= 0)
        std::printf(", %.1f MB of heap", heap / 1e6);
    std::printf("; %d objects once linked up\n", linkedObjects);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    const bool smoke = Bench::smoke(argc, argv);
    const int builds = smoke ? 1 : 15;
    const int refreshes = smoke ? 2 : 30;
    const WindowModel models[] = {
            {"W47", Model::W47, [] { return new W47Window(nullptr); }},
            {"G9", Model::G9, [] { return new G9Window(0, nullptr); }},
            {"J35", Model::J35, [] { return new J35Window(nullptr); }},
    };
    for (const WindowModel &m : models) {
        if (!run(m, builds, refreshes))
            return 1;
        // One model shows that every figure can still be produced.
        if (smoke)
            break;
    }
    return 0;
}
