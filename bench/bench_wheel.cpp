// A wheel notch over a band's fader: J35 linked up to the emulated
// amplifier, the fader clicked, then notches up and down over it as the
// window system delivers them, to the window's handle, each stepping the band
// (and sending it on); then as many with the focus taken away, which go to
// the view: they scroll it where it scrolls and do nothing elsewhere, so they
// show what the wheel's rule costs on its own.  The screen is 1920 x 1200 at
// 100 % and at 200 %; a scale is the process's, so each run is a process of
// its own: the benchmark starts itself with --child SCALE, which prints the
// time of a notch in each series.
//
// The platform comes from the environment (offscreen when unset).  With
// --against PATH the runs alternate between this build and the same
// benchmark of another build, and both are printed side by side: the two are
// measured under the same load.

#include "benchchild.h"
#include "cceqgainallch.h"
#include "cceqpanel.h"
#include "cceqvolslider.h"
#include "contentscroller.h"
#include "dspcommunicator.h"
#include "emulatorinstaller.h"
#include "eqbandrow.h"
#include "eqbandtable.h"
#include "j35window.h"
#include "modelflags.h"

#include <cstdio>
#include <vector>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

namespace {

const int Scales[] = {1, 2};

// A notch as the window system delivers it: the window's handle takes it
// and hands it on by the wheel's rule.
void notch(QWidget *window, const QPoint &at, bool up, unsigned long time)
{
    QWheelEvent e(at, window->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    e.setTimestamp(time);
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(window->windowHandle(), &e);
}

int child(int argc, char **argv, int scale, bool smoke)
{
    Bench::childBeforeApp(Model::J35);
    QApplication app(argc, argv);
    Bench::childAfterApp(app, Model::J35, QStringLiteral("J35"));
    ContentScroller::setRoomForTests(QRect(0, 0, 1920 / scale, 1200 / scale));

    auto *w = new J35Window(nullptr);
    w->tickTimer()->setInterval(1);
    bool read = false;
    QObject::connect(w->dsp(), &DSPCommunicator::loadingProgressUpdated,
                     [&](bool last) { read = read || last; });
    w->show();
    if (!Bench::spin([&] { return read && !w->loadingBox(); }, 60000)) {
        std::printf("the window did not link up\n");
        return 1;
    }
    // The loading box had the focus while it was open.
    QApplication::setActiveWindow(w);
    if (!Bench::spin([w] { return w->isActiveWindow(); }, 5000)) {
        std::printf("the window is not active\n");
        return 1;
    }

    // The first band whose gain may change, its fader in view, clicked at a
    // point clear of its handle, which a press would drag.
    EqBandRow *row = nullptr;
    EqBandTable *table = w->eqPanel(w->currentChannel())->table();
    for (int b = 0; b < table->bandCount() && !row; ++b) {
        if (!table->row(b)->gainEdit()->isReadOnly())
            row = table->row(b);
    }
    if (!row) {
        std::printf("no band's gain may change\n");
        return 1;
    }
    QWidget *fader = row->gainSlider();
    w->contentScroller()->bringIntoView(fader);
    w->grab();
    QPoint at;
    for (int y = 0; y < fader->height() && at.isNull(); ++y) {
        const QPoint p = fader->mapTo(w, QPoint(fader->width() / 2, y));
        const QWidget *hit = w->childAt(p);
        if (hit && (hit == fader || fader->isAncestorOf(hit))
            && !hit->inherits("CCVolSliderHandlerBase"))
            at = p;
    }
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    if (at.isNull() || QApplication::focusWidget() != fader) {
        std::printf("the fader has no focus\n");
        return 1;
    }

    // A notch that steps nothing would measure nothing.
    unsigned long time = 100000;
    const QString before = row->gainEdit()->text();
    notch(w, at, true, time += 40);
    QCoreApplication::processEvents();
    if (row->gainEdit()->text() == before) {
        std::printf("a notch did not step the fader\n");
        return 1;
    }
    notch(w, at, false, time += 40);

    // Up and down in turn, so the gain stays where it was; what each step
    // sends and paints is handled between the series.  A line of figures
    // with the fader focused, then one without the focus, where the notches
    // go to the view (which scrolls at 200 %).
    const int series = smoke ? 1 : 15;
    const int notches = smoke ? 2 : 200;
    for (int focused = 1; focused >= 0; --focused) {
        if (!focused)
            fader->clearFocus();
        for (int s = 0; s < series; ++s) {
            Bench::spin([] { return false; }, 20);
            const double cpu = Bench::threadCpuMs();
            QElapsedTimer t;
            t.start();
            for (int n = 0; n < notches; ++n)
                notch(w, at, n % 2 == 0, time += 40);
            std::printf("%.3f %.3f ", t.nsecsElapsed() / 1e3 / notches,
                        (Bench::threadCpuMs() - cpu) * 1e3 / notches);
        }
        std::printf("\n");
    }
    delete w;
    QCoreApplication::processEvents();
    EmulatorInstaller::uninstall();
    return 0;
}

struct Series
{
    std::vector<double> wall;
    std::vector<double> cpu;
};

// Per scale, the notches over the focused fader and those over it unfocused.
using Figures = Series[2][2];

// One child run of `program` at scale `k`, its figures added to `f`; false
// on failure.  The child prints the series with the fader focused, then as
// many without the focus.
bool runChild(const QString &program, int k, bool smoke, Figures &f)
{
    QStringList args{QStringLiteral("--child"), QString::number(Scales[k])};
    if (smoke)
        args << QStringLiteral("--smoke");
    const QList<QByteArray> v = Bench::childRun(
            program, args, {{QStringLiteral("QT_SCALE_FACTOR"), QString::number(Scales[k])}});
    if (v.isEmpty() || v.size() % 4)
        return false;
    const int half = v.size() / 2;
    for (int i = 0; i < v.size(); i += 2) {
        Series &s = f[k][i < half ? 0 : 1];
        s.wall.push_back(v.at(i).toDouble());
        s.cpu.push_back(v.at(i + 1).toDouble());
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    const bool smoke = Bench::smoke(argc, argv);
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "--child") == 0)
            return child(argc, argv, qMax(1, atoi(argv[i + 1])), smoke);

    Bench::windowSystemDefaults();
    QCoreApplication app(argc, argv);
    const int runs = smoke ? 1 : int(Bench::option(argc, argv, "--runs", 4));
    const QString other = Bench::against(argc, argv);

    Figures mine;
    Figures theirs;
    if (!Bench::alternate(runs, other, [&](const QString &program, bool self) {
            Figures &f = self ? mine : theirs;
            return runChild(program, 0, smoke, f) && runChild(program, 1, smoke, f);
        }))
        return 1;

    std::printf("J35 on a 1920 x 1200 screen, a wheel notch over a band's fader, on %s, in us "
                "(min / median / max)\n",
                qgetenv("QT_QPA_PLATFORM").constData());
    auto print = [](const char *who, const Figures &f) {
        std::printf(" %s\n", who);
        for (int scale = 0; scale < 2; ++scale) {
            for (int focus = 0; focus < 2; ++focus) {
                const QByteArray what = QByteArray::number(100 * Scales[scale])
                        + (focus == 0 ? " %, the fader focused (it steps)"
                                      : " %, the fader unfocused (the view's)");
                Bench::print(what.constData(), Bench::spread(f[scale][focus].wall), "us");
                Bench::print("  of it on the CPU (the main thread)",
                             Bench::spread(f[scale][focus].cpu), "us");
            }
        }
    };
    print("this build", mine);
    if (!other.isEmpty())
        print(qPrintable(QStringLiteral("against %1").arg(other)), theirs);
    return 0;
}
