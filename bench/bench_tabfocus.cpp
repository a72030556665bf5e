// A Tab that moves nothing: on a screen of 960 x 540 (logical pixels), where
// J35's window scrolls, the focus goes back and forth by Tab and Shift+Tab
// between two band fields of the shown channel that the view shows whole,
// at 100 % and at 200 %.  Each figure is one key press and release with
// everything it has painted, the toolkit's own repaint of the two fields
// included.  The scale is the process's (QT_SCALE_FACTOR), so each scale
// runs in a process of its own: the benchmark starts itself with --child,
// which prints the times of its presses.
//
// The platform comes from the environment (offscreen when unset).  With
// --against PATH the runs alternate between this build and the same
// benchmark of another build, and both are printed side by side.

#include "benchchild.h"
#include "cceqgainallch.h"
#include "cceqpanel.h"
#include "ccframeless.h"
#include "contentscroller.h"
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
#include <QScrollBar>
#include <QTest>
#include <QWindow>

namespace {

const QRect SmallScreen(0, 0, 960, 540);

// One press of `key` on the focused field and what it paints, in ms.
double press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QElapsedTimer t;
    t.start();
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QCoreApplication::processEvents();
    return t.nsecsElapsed() / 1e6;
}

// The times of `presses` Tabs and as many Shift+Tabs on J35's window, empty
// where the window did not get there.
std::vector<double> tabs(int presses)
{
    J35Window window(nullptr);
    window.show();
    QApplication::setActiveWindow(&window);
    // Linked up, the loading box gone and the window active again.
    const auto ready = [&] {
        if (window.isLinked() && !window.loadingBox() && !window.isActiveWindow())
            QApplication::setActiveWindow(&window);
        return window.isLinked() && !window.loadingBox() && window.isActiveWindow()
                && window.windowHandle()->isExposed();
    };
    // The link-up reads the whole image and then the scenes' names, each
    // with the loading box: ready for half a second on end.
    QElapsedTimer settled;
    const auto settledReady = [&] {
        if (!ready())
            settled.invalidate();
        else if (!settled.isValid())
            settled.start();
        return settled.isValid() && settled.elapsed() >= 500;
    };
    ContentScroller *s = window.contentScroller();
    if (!Bench::spin(settledReady, 20000) || !s)
        return {};
    // Laid out and painted as on screen before the fields are looked for.
    QCoreApplication::processEvents();
    EqBandRow *row = window.eqPanel(window.currentChannel())->table()->row(0);
    QLineEdit *first = row->freqEdit();
    QLineEdit *second = row->qEdit();
    s->bringIntoView(second);
    s->bringIntoView(first);
    QCoreApplication::processEvents();
    first->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const auto scrolled = [s] {
        return QPoint(s->horizontalScrollBar()->value(), s->verticalScrollBar()->value());
    };
    const QPoint view = scrolled();
    // A window that scrolls, the focus where it was put.
    if ((s->horizontalScrollBar()->maximum() == 0 && s->verticalScrollBar()->maximum() == 0)
        || QApplication::focusWidget() != first)
        return {};

    std::vector<double> ms;
    for (int i = 0; i < presses; ++i) {
        ms.push_back(press(Qt::Key_Tab, Qt::NoModifier));
        // Shift+Tab as the keyboard gives it.
        ms.push_back(press(Qt::Key_Backtab, Qt::ShiftModifier));
    }
    // Between the two fields, the view where it was.
    if (QApplication::focusWidget() != first || scrolled() != view)
        return {};
    return ms;
}

int child(int argc, char **argv, int presses)
{
    Bench::childBeforeApp(Model::J35);
    QApplication app(argc, argv);
    Bench::childAfterApp(app, Model::J35, QStringLiteral("J35"));
    ContentScroller::setRoomForTests(SmallScreen);
    const std::vector<double> ms = tabs(presses);
    ContentScroller::setRoomForTests(std::nullopt);
    EmulatorInstaller::uninstall();
    for (double m : ms)
        std::printf("%.4f ", m);
    std::printf("\n");
    return ms.empty() ? 1 : 0;
}

// The presses of one child run of `program` at `scale`, added to `into`.
bool runChild(const QString &program, const char *scale, int presses, std::vector<double> &into)
{
    const QList<QByteArray> f
            = Bench::childRun(program, {QStringLiteral("--child"), QString::number(presses)},
                              {{QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(scale)}});
    for (const QByteArray &m : f)
        into.push_back(m.toDouble());
    return !f.isEmpty();
}

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "--child") == 0)
            return child(argc, argv, qMax(1, QByteArray(argv[i + 1]).toInt()));

    Bench::windowSystemDefaults();
    QCoreApplication app(argc, argv);
    const bool smoke = Bench::smoke(argc, argv);
    const int runs = smoke ? 1 : int(Bench::option(argc, argv, "--runs", 6));
    const int presses = smoke ? 1 : 20;
    const QString other = Bench::against(argc, argv);

    const char *const scales[] = {"1", "2"};
    std::vector<double> mine[2];
    std::vector<double> theirs[2];
    if (!Bench::alternate(runs, other, [&](const QString &program, bool self) {
            std::vector<double>(&into)[2] = self ? mine : theirs;
            return runChild(program, scales[0], presses, into[0])
                    && runChild(program, scales[1], presses, into[1]);
        }))
        return 1;

    std::printf("J35 window on %s, %d x %d screen, a Tab between two band fields in view "
                "(min / median / max)\n",
                qgetenv("QT_QPA_PLATFORM").constData(), SmallScreen.width(), SmallScreen.height());
    auto print = [](const char *who, const std::vector<double>(&s)[2]) {
        std::printf(" %s\n", who);
        Bench::print("a Tab at 100 %", Bench::spread(s[0]), "ms");
        Bench::print("a Tab at 200 %", Bench::spread(s[1]), "ms");
    };
    print("this build", mine);
    if (!other.isEmpty())
        print(qPrintable(QStringLiteral("against %1").arg(other)), theirs);
    return 0;
}
