/*
 * Runs a CCFrameless window through synthetic mouse events, key presses and modal dialogs, and
 * checks its geometry, cursor, title bar and outgoing requests. init() clears the settings store
 * and builds a new TestWindow for every test row, and cleanup() deletes it. TestWindow turns the
 * signals and scene slots it watches into text lines in one log. drive() turns an action string
 * such as "scene:load:3" into a dialog session: it arms the handlers first and then presses the
 * button, and requests() compares the log that results. Mouse input goes straight to a widget
 * through mouse(), or through the window handle where Qt's own hit test or popup handling matters.
 */
#include "apptranslator.h"
#include "ccbutton.h"
#include "ccdeletescene.h"
#include "ccfactorygoingbox.h"
#include "ccframeless.h"
#include "ccg9config.h"
#include "cclistitemwidget.h"
#include "ccloadersinglesceneonmachine.h"
#include "ccpopscene.h"
#include "ccsavesinglescenetomachine.h"
#include "cctitlebar.h"
#include "deviceinfo.h"
#include "focusmark.h"
#include "focusringcheck.h"
#include "modaldriver.h"
#include "modelflags.h"
#include "namedchild.h"
#include "paintedtextfaults.h"
#include "settingsstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// Stands in for a model window: overrides the scene slots as the windows do
// and logs every request that leaves the frame.
class TestWindow : public CCFrameless
{
    Q_OBJECT
public:
    // Each watched signal adds one line in the form the expected rows use: byte arrays as plain
    // hex and the delete mask with an 0x prefix, so bits 0 and 5 read as 0x21. A change to a
    // format string here has to be matched in requests_data().
    TestWindow()
    {
        // The resize rows depend on this minimum: a drag that would leave less than 400 by 300
        // must change nothing. The narrowest title bar rows use the same 400 px width.
        setMinimumSize(400, 300);
        connect(this, &CCFrameless::resetDSP, this, [this] { log << "resetDSP()"; });
        connect(this, &CCFrameless::powerAndMute, this,
                [this](const QByteArray &d) { log << "powerAndMute(" + d.toHex() + ")"; });
        connect(this, &CCFrameless::mixDb, this,
                [this](int v) { log << QString("mixDb(%1)").arg(v); });
        connect(this, &CCFrameless::updateFire, this,
                [this](const QString &f) { log << "updateFire(" + f + ")"; });
        connect(this, &CCFrameless::saveSingleScenToDsp, this,
                [this](int s) { log << QString("saveSingleScenToDsp(%1)").arg(s); });
        connect(this, &CCFrameless::setSingleScenName, this, [this](const QByteArray &n, int s) {
            log << QString("setSingleScenName(%1,%2)").arg(QString(n.toHex())).arg(s);
        });
        connect(this, &CCFrameless::deleteSingleSceneOnDsp, this,
                [this](int m) { log << QString("deleteSingleSceneOnDsp(0x%1)").arg(m, 0, 16); });
        connect(this, &CCFrameless::saveMultiSceneToPc, this,
                [this](const QString &f) { log << "saveMultiSceneToPc(" + f + ")"; });
        connect(this, &CCFrameless::loadMultiSceneInPc, this,
                [this](const QString &f) { log << "loadMultiSceneInPc(" + f + ")"; });
        connect(this, &CCFrameless::HLThresDb, this,
                [this](int v) { log << QString("HLThresDb(%1)").arg(v); });
        connect(this, &CCFrameless::AuxThresDb, this,
                [this](int v) { log << QString("AuxThresDb(%1)").arg(v); });
        connect(this, &CCFrameless::OptThresDb, this,
                [this](int v) { log << QString("OptThresDb(%1)").arg(v); });
    }

    // These accessors expose inherited state to the test class, which compares it directly.
    CCTitleBar *bar() const { return titleBar; }
    // 0 means no resize is running. The resize rows expect 1 for a side edge, 2 for the bottom and
    // 3 for a corner.
    int mode() const { return resizeMode; }
    bool srcFromDevice() const { return musicSrcFromDevice; }

    // Entries stand in the order they happened, and requests() compares the whole list, so an
    // extra, missing or swapped request fails the row.
    QStringList log;

    // Slot entries begin with "on" and signal entries do not, which keeps the two apart in the log
    // when one action causes both.
    void onSaveMultiSceneToPc(QString f) override { log << "onSaveMultiSceneToPc(" + f + ")"; }
    void onLoadMultiSceneInPc(QString f) override { log << "onLoadMultiSceneInPc(" + f + ")"; }
    void onSaveSingleSceneToPc(QString f) override { log << "onSaveSingleSceneToPc(" + f + ")"; }
    void onLoadSingleSceneOnDsp(int s) override
    {
        log << QString("onLoadSingleSceneOnDsp(%1)").arg(s);
    }
    void onLoadSingleSceneInPc(QString f) override { log << "onLoadSingleSceneInPc(" + f + ")"; }
    void onSetSingleSceneName(QByteArray n, int s) override
    {
        log << QString("onSetSingleSceneName(%1,%2)").arg(QString(n.toHex())).arg(s);
    }
};

// Qt Test runs the private slots itself and calls init() and cleanup() around each data row, not
// just around each function. A slot ending in _data supplies the rows for the slot of the same
// name.
class TstFrameless : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cursorZones_data();
    void cursorZones();
    void resize_data();
    void resize();
    void borderWaitsForAnOpenPopup_data();
    void borderWaitsForAnOpenPopup();
    void dragByTitleBar();
    void titleBarChildrenHideMoves();
    void windowButtons();
    void titleBarButtonsTakeTheirClicks_data();
    void titleBarButtonsTakeTheirClicks();
    void windowButtonsFromTheKeyboard_data();
    void windowButtonsFromTheKeyboard();
    void windowButtonsFollowTheRow();
    void liveSceneGoesAmongTheLast_data();
    void liveSceneGoesAmongTheLast();

    void requests_data();
    void requests();
    void passwordSlotsReachBase();
    void stateKeptBetweenOpenings();

    void musicSourceAndMix();
    void presetLabel_data();
    void presetLabel();
    void linkState();
    void musicSrcListReplacesCombo();

private:
    void mouse(QWidget *target, QEvent::Type type, QPoint local, Qt::MouseButtons buttons,
               Qt::MouseButton button = Qt::NoButton);
    void drive(const QString &action);

    // Owned by the running row: init() creates it and cleanup() deletes it, together with any
    // child widget a test adds.
    TestWindow *win = nullptr;
    // One folder serves the whole run, so drive() builds its file names from the data tag to keep
    // the rows apart.
    QTemporaryDir tmp;
};

namespace {

// The expected rectangles in resize_data() are worked out from this one: left edge at 100, right
// edge just before 900, bottom edge just before 700.
const QRect StartGeometry(100, 100, 800, 600);

} // namespace

void TstFrameless::initTestCase()
{
    // The tests clear the settings store: only ever the temporary one CTest sets up.
    QVERIFY2(qEnvironmentVariableIsSet("KORVEX_TEST_BINARY_DIR"),
             "run through ctest, which points XDG_CONFIG_HOME at a temporary folder");
    // With this attribute Qt shows its own widget-based dialogs, which a test can find and fill
    // in. A platform file dialog would lie outside the reach of widget code.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QVERIFY(tmp.isValid());
}

void TstFrameless::init()
{
    // The store is emptied before the window is built, so values an earlier row left there cannot
    // reach the new window's constructor.
    settingsStore().clear();
    win = new TestWindow;
    win->setGeometry(StartGeometry);
    win->show();
    // Later steps map positions to global coordinates and read isVisible(), so the window has to
    // be on screen before the test body starts.
    QVERIFY(QTest::qWaitForWindowExposed(win));
}

void TstFrameless::cleanup()
{
    delete win;
    win = nullptr;
}

// Sends the event directly to the target, so Qt neither looks up the widget under the cursor nor
// gives an open popup its chance first. The local point is also mapped to window and global
// coordinates from the geometry of that moment. The buttons argument is the state after the event:
// a release passes NoButton there and names the released button separately.
void TstFrameless::mouse(QWidget *target, QEvent::Type type, QPoint local, Qt::MouseButtons buttons,
                         Qt::MouseButton button)
{
    QMouseEvent e(type, local, target->mapTo(target->window(), local), target->mapToGlobal(local),
                  button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// Which cursor each place of an 800 x 600 window shows (title bar 40 high).
void TstFrameless::cursorZones_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("shape");

    // The rows fix both bands to the pixel. In a window 800 wide, x = 795 resizes and 794 does
    // not; on the left, x = 5 resizes and 6 does not.
    QTest::newRow("right band") << QPoint(797, 300) << int(Qt::SizeHorCursor);
    QTest::newRow("right band first pixel") << QPoint(795, 300) << int(Qt::SizeHorCursor);
    QTest::newRow("just inside right") << QPoint(794, 300) << int(Qt::ArrowCursor);
    QTest::newRow("left band") << QPoint(5, 300) << int(Qt::SizeHorCursor);
    QTest::newRow("just inside left") << QPoint(6, 300) << int(Qt::ArrowCursor);
    QTest::newRow("bottom") << QPoint(400, 597) << int(Qt::SizeVerCursor);
    QTest::newRow("bottom right corner") << QPoint(797, 597) << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom left corner") << QPoint(2, 597) << int(Qt::SizeBDiagCursor);
    QTest::newRow("side beside title bar") << QPoint(797, 20) << int(Qt::ArrowCursor);
    // A bar 40 high covers y = 0 to 39, yet y = 40 still shows the arrow, so the bar's band
    // includes that one row below it.
    QTest::newRow("side at title bar edge") << QPoint(797, 40) << int(Qt::ArrowCursor);
    QTest::newRow("top edge") << QPoint(400, 1) << int(Qt::ArrowCursor);
    QTest::newRow("middle") << QPoint(400, 300) << int(Qt::ArrowCursor);
}

void TstFrameless::cursorZones()
{
    QFETCH(QPoint, pos);
    QFETCH(int, shape);
    mouse(win, QEvent::MouseMove, pos, Qt::NoButton);
    QCOMPARE(int(win->cursor().shape()), shape);
}

// Press on an edge, move with the left button held, release.
void TstFrameless::resize_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("moveBy"); // global move of the cursor from the press
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<int>("mode");

    // The dragged edge lands on the cursor's pixel: 797 + 50 = 847 becomes the last column, so the
    // width is 848. The 80 px of vertical movement must not count on a side edge.
    QTest::newRow("right edge wider")
            << QPoint(797, 300) << QPoint(50, 80) << QRect(100, 100, 848, 600) << 1;
    // The cursor ends at local x = 3 - 50 = -47, so the left edge moves to 100 - 47 = 53. The
    // right side stays put, because 53 + 847 is 900, as 100 + 800 was.
    QTest::newRow("left edge keeps right")
            << QPoint(3, 300) << QPoint(-50, 0) << QRect(53, 100, 847, 600) << 1;
    // The left edge would go to x = 503 and leave 297 px, less than the minimum of 400. The move
    // is refused as a whole; the window is not shrunk to 400.
    QTest::newRow("left edge below minimum")
            << QPoint(3, 300) << QPoint(500, 0) << StartGeometry << 1;
    QTest::newRow("bottom taller")
            << QPoint(400, 597) << QPoint(30, 40) << QRect(100, 100, 800, 638) << 2;
    QTest::newRow("bottom below minimum")
            << QPoint(400, 597) << QPoint(0, -400) << StartGeometry << 2;
    QTest::newRow("corner both") << QPoint(797, 597) << QPoint(20, 30) << QRect(100, 100, 818, 628)
                                 << 3;
    // The width would be 797 - 500 + 1 = 298, which is too small, while the height of 588 would
    // fit. One side that does not fit blocks both, so the height stays at 600 as well.
    QTest::newRow("corner too narrow, height fits")
            << QPoint(797, 597) << QPoint(-500, -10) << StartGeometry << 3;
    QTest::newRow("left corner") << QPoint(2, 597) << QPoint(-10, 10) << QRect(92, 100, 808, 608)
                                 << 3;
}

void TstFrameless::resize()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, moveBy);
    QFETCH(QRect, expected);
    QFETCH(int, mode);

    // A plain move comes before the press, as it does with a real cursor, which passes over the
    // edge before the button goes down.
    mouse(win, QEvent::MouseMove, press, Qt::NoButton);
    mouse(win, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(win->mode(), mode);
    // The target point is mapped to global coordinates while the window still stands at its start.
    // A left-edge drag moves the window's origin, so the same local point means another global
    // place at the release below; the geometry is compared before that.
    mouse(win, QEvent::MouseMove, press + moveBy, Qt::LeftButton);
    QCOMPARE(win->geometry(), expected);
    mouse(win, QEvent::MouseButtonRelease, press + moveBy, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(win->mode(), 0);
    QCOMPARE(int(win->cursor().shape()), int(Qt::ArrowCursor));
}

// A press on the border while a popup is open closes the popup, as a press
// anywhere outside it does, and resizes nothing: driven through the window as
// the window system drives it.
void TstFrameless::borderWaitsForAnOpenPopup_data()
{
    QTest::addColumn<bool>("menu");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("moveBy");

    QTest::newRow("combo list, bottom") << false << QPoint(400, 597) << QPoint(0, -40);
    QTest::newRow("combo list, left") << false << QPoint(2, 300) << QPoint(30, 0);
    QTest::newRow("menu, right corner") << true << QPoint(797, 597) << QPoint(-30, -30);
}

// Events go through QTest on the QWindow here, not through mouse(): only that way does Qt route
// the press to the open popup first, which is the behaviour under test.
void TstFrameless::borderWaitsForAnOpenPopup()
{
    QFETCH(bool, menu);
    QFETCH(QPoint, press);
    QFETCH(QPoint, moveBy);

    auto *combo = new QComboBox(win);
    combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    combo->setGeometry(20, 200, 100, 24);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly,
    // and the combo has to be visible to open its list.
    combo->show();
    QMenu popupMenu;
    popupMenu.addAction(QStringLiteral("a"));
    QWidget *popup = nullptr;
    if (menu) {
        popupMenu.popup(win->mapToGlobal(QPoint(300, 200)));
        popup = &popupMenu;
    } else {
        combo->showPopup();
        // The list is shown in a top-level container of its own; the view's window() is that
        // popup, not the test window.
        popup = combo->view()->window();
    }
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    // Makes sure the popup really is the active one. Without it, a popup that failed to open would
    // turn the rest into an ordinary border press.
    QCOMPARE(QApplication::activePopupWidget(), popup);

    QWindow *handle = win->windowHandle();
    const QRect before = handle->geometry();
    const QPoint from = handle->mapToGlobal(press);
    QTest::mouseMove(handle, press);
    QTest::mousePress(handle, Qt::LeftButton, {}, press);
    // Each step is measured from the fixed global start point and mapped back to the window. For a
    // move of (0, -40) the cursor goes through -10, -20, -30 and -40, and this path holds even if
    // the window were to move on the way.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(handle, handle->mapFromGlobal(from + moveBy * step / 4));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(from + moveBy));
    QCoreApplication::processEvents();
    QVERIFY(!popup->isVisible());
    QCOMPARE(handle->geometry(), before);
}

void TstFrameless::dragByTitleBar()
{
    CCTitleBar *bar = win->bar();
    // Between the logo and the model label, which stand closer on a bar too
    // narrow for the row as designed.
    const auto *logo = child<QLabel>(bar, "logoLabel");
    // Two pixels past the logo's right end and halfway down the bar. The check below confirms that
    // no child widget lies there, since a child would take the press instead of the bar.
    const QPoint empty(logo->x() + logo->width() + 2, 20);
    QCOMPARE(bar->childAt(empty), nullptr);

    // Near the side edge, but inside the title bar's band: a drag, not a resize.
    for (const QPoint &start : {empty, QPoint(797, 20)}) {
        // Each start point begins from the same rectangle, so both can be compared with one
        // expected shift of (30, 25).
        win->setGeometry(StartGeometry);
        // Where a child widget covers the start point, the events go to the window itself, so the
        // child's own mouse handling stays out of this check.
        QWidget *target = bar->childAt(start) ? static_cast<QWidget *>(win) : bar;
        const QPoint local = target == bar ? start : start;
        mouse(target, QEvent::MouseMove, local, Qt::NoButton);
        mouse(target, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton);
        mouse(target, QEvent::MouseMove, local + QPoint(30, 25), Qt::LeftButton);
        mouse(target, QEvent::MouseButtonRelease, local + QPoint(30, 25), Qt::NoButton,
              Qt::LeftButton);
        QCOMPARE(win->geometry(), StartGeometry.translated(30, 25));
        // Mode 0 together with an unchanged size shows that the window was dragged, although x =
        // 797 lies in the right resize band further down.
        QCOMPARE(win->mode(), 0);
    }

    // A maximised window does not move.
    win->OnMaxSlot();
    QVERIFY(win->isMaximized());
    // Read after maximising, because the maximised size depends on the screen. The drag must leave
    // exactly this rectangle.
    const QRect maxGeometry = win->geometry();
    mouse(bar, QEvent::MouseButtonPress, empty, Qt::LeftButton, Qt::LeftButton);
    mouse(bar, QEvent::MouseMove, empty + QPoint(30, 25), Qt::LeftButton);
    QCOMPARE(win->geometry(), maxGeometry);
}

void TstFrameless::titleBarChildrenHideMoves()
{
    // A drag started on the bar's empty area stops while the cursor is over
    // the bar's widgets: their moves never reach the frame.
    CCTitleBar *bar = win->bar();
    mouse(bar, QEvent::MouseButtonPress, QPoint(120, 20), Qt::LeftButton, Qt::LeftButton);
    for (const char *name : {"settingsButton", "sceneButton", "modelLabel", "musicSrcCombo",
                             "hlMixCheck", "logoLabel", "linkText", "sourceLabel"}) {
        auto *w = child<QWidget>(bar, name);
        // Qt passes a mouse event that a widget does not accept on to its parent, so an unmoved
        // window shows that these moves stop before they take effect as a drag. The left button is
        // held throughout, as in a real drag.
        mouse(w, QEvent::MouseMove, QPoint(2, 2), Qt::LeftButton);
        QCOMPARE(win->geometry(), StartGeometry);
    }
    // The drag is still alive once the cursor is back on the bar. The shift counts from the first
    // press: (150, 30) - (120, 20) = (30, 10).
    mouse(bar, QEvent::MouseMove, QPoint(150, 30), Qt::LeftButton);
    QCOMPARE(win->geometry(), StartGeometry.translated(30, 10));
}

void TstFrameless::windowButtons()
{
    QSignalSpy changes(win, &CCFrameless::windowChange);
    QSignalSpy closes(win, &CCFrameless::windowClose);
    CCTitleBar *bar = win->bar();

    mouse(bar, QEvent::MouseButtonDblClick, QPoint(120, 20), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(win->isMaximized());
    mouse(bar, QEvent::MouseButtonDblClick, QPoint(120, 20), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!win->isMaximized());
    // One windowChange for each toggle: maximised, then restored. The right double click that
    // follows must not toggle the window.
    QCOMPARE(changes.count(), 2);
    mouse(bar, QEvent::MouseButtonDblClick, QPoint(120, 20), Qt::RightButton, Qt::RightButton);
    QVERIFY(!win->isMaximized());

    auto *maxButton = child<CCButton>(bar, "maxButton");
    // The button acts on the press itself; no release is sent.
    mouse(maxButton, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(win->isMaximized());
    QVERIFY(maxButton->isChecked()); // shows the restore image
    mouse(maxButton, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton, Qt::RightButton);
    QVERIFY(win->isMaximized());
    // The two double clicks and the one left press make three. The right press between them added
    // none.
    QCOMPARE(changes.count(), 3);

    mouse(child<CCButton>(bar, "closeButton"), QEvent::MouseButtonPress, QPoint(5, 5),
          Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(closes.count(), 1);
    QVERIFY(win->isVisible()); // the window decides whether to close

    // A resize in progress ends on minimising.
    win->showNormal();
    mouse(win, QEvent::MouseMove, QPoint(797, 300), Qt::NoButton);
    mouse(win, QEvent::MouseButtonPress, QPoint(797, 300), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(win->mode(), 1);
    // The left button is never released in this sequence, so minimising alone has to bring the
    // mode back to 0.
    mouse(child<CCButton>(bar, "minButton"), QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton,
          Qt::LeftButton);
    QCOMPARE(win->mode(), 0);
    QVERIFY(win->isMinimized());

    // Leaving the window and entering a panel end it as well.
    win->showNormal();
    // Way 0 sends a Leave event to the window, which must also restore the arrow cursor. Way 1
    // calls onSubWidgetEnter(), where only the end of the resize is checked.
    for (int way = 0; way < 2; ++way) {
        mouse(win, QEvent::MouseMove, QPoint(400, 597), Qt::NoButton);
        mouse(win, QEvent::MouseButtonPress, QPoint(400, 597), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(win->mode(), 2);
        if (way == 0) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(win, &leave);
            QCOMPARE(int(win->cursor().shape()), int(Qt::ArrowCursor));
        } else {
            win->onSubWidgetEnter();
        }
        QCOMPARE(win->mode(), 0);
    }
}

namespace {
// Gives the last column a widget covers, not the one after it: x = 10 with a width of 5 gives 14.
// It is used only in the fault text.
int rightEnd(const QWidget *w)
{
    return w->x() + w->width() - 1;
}
} // namespace

void TstFrameless::titleBarButtonsTakeTheirClicks_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    // A model window's minimum on 1024 x 768 and 800 x 600 screens at 100
    // dpi, and this window's own minimum.
    for (const int width : {983, 768, 400}) {
        for (const char *code : {"cn", "en", "de", "fr", "it", "sp", "kr"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(code)).arg(width)))
                    << QString::fromLatin1(code) << width;
    }
}

// However narrow the window, the bar's four buttons stand clear of its other
// widgets and take their clicks, as the window system hands them on: what
// is found under each button's centre is the button, and a press on the
// close button is the window's close.
void TstFrameless::titleBarButtonsTakeTheirClicks()
{
    QFETCH(QString, language);
    QFETCH(int, width);
    // A failing QVERIFY or QCOMPARE returns from the function at once. The guard takes the
    // language out on that path too, so later rows do not run translated.
    const auto untranslated = qScopeGuard([] { removeLanguage(); });
    QVERIFY(installLanguage(language));
    // QApplication posts the language change to its top-level windows through the event queue, so
    // the bar has its new texts only after the queue has run.
    QCoreApplication::processEvents();
    CCTitleBar *bar = win->bar();
    // The model, the link state and a long scene name fill the row, which makes the space tight at
    // the narrow widths.
    win->setModel(QStringLiteral("ORBI59"));
    emit win->usbLinked(true);
    win->setSceneName(3, QStringLiteral("Nineteen bytes name"));
    win->setPresetNumber(3);
    win->resize(width, 600);
    // Confirms the width was really reached. If a minimum size held the window wider, the checks
    // below would pass without testing the narrow bar.
    QCOMPARE(win->width(), width);
    // Rendering makes Qt bring the layout up to date, so the positions read next belong to the new
    // width.
    win->grab();

    const char *const names[] = {"closeButton", "maxButton", "minButton", "settingsButton"};
    // This is the bounding rectangle of all four buttons, so a widget that stands in a gap between
    // two of them is reported as well.
    QRect buttons;
    for (const char *name : names)
        buttons |= child<CCButton>(bar, name)->geometry();
    // Faults are collected and reported together, so one failing row lists all the overlaps it
    // found.
    QStringList faults;
    for (QWidget *c : bar->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (c->isVisible() && !qobject_cast<CCButton *>(c) && c->geometry().intersects(buttons))
            faults << QStringLiteral("%1 at %2..%3 over the buttons from %4")
                              .arg(c->objectName())
                              .arg(c->x())
                              .arg(rightEnd(c))
                              .arg(buttons.x());
    }
    for (const char *name : names) {
        auto *button = child<CCButton>(bar, name);
        // childAt() answers with the topmost visible child at that point. Anything other than the
        // button means a click at its centre would go to another widget.
        QWidget *hit = win->childAt(button->mapTo(win, button->rect().center()));
        if (hit != button)
            faults << QStringLiteral("%1 under %2")
                              .arg(QLatin1String(name), hit ? hit->objectName() : QString());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    QSignalSpy closes(win, &CCFrameless::windowClose);
    auto *close = child<CCButton>(bar, "closeButton");
    // Pressed through the window handle, so Qt finds the target itself. This backs up the
    // childAt() check with a press that really arrives.
    QTest::mousePress(win->windowHandle(), Qt::LeftButton, {},
                      close->mapTo(win, close->rect().center()));
    QCOMPARE(closes.count(), 1);
}

// Every dialog action, driven as a user would, and what leaves the frame.
void TstFrameless::windowButtonsFromTheKeyboard_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("settings") << "settingsButton";
    QTest::newRow("minimise") << "minButton";
    QTest::newRow("maximise") << "maxButton";
    QTest::newRow("close") << "closeButton";
}

// The title bar's window buttons are Tab stops that show the focus mark and
// are pressed by Space; the settings dialog they open marks its own
// controls.
void TstFrameless::windowButtonsFromTheKeyboard()
{
    QFETCH(QString, button);
    FocusMark::follow();
    QApplication::setActiveWindow(win);
    QVERIFY(QTest::qWaitForWindowActive(win));
    CCTitleBar *bar = win->bar();
    auto *b = child<CCButton>(bar, qPrintable(button));
    QString fault = FocusRingCheck::tabbedMarkFault(b);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    QSignalSpy closes(win, &CCFrameless::windowClose);
    bool opened = false;
    if (button == "settingsButton") {
        // The handler has to be armed before the key press, because the dialog runs modally and
        // the key click returns only once it has closed.
        whenModal<CCG9Config>([&](CCG9Config *d) {
            opened = true;
            QApplication::setActiveWindow(d);
            if (QTest::qWaitForWindowActive(d)) {
                // Leaving the mix edit would finish its entry and resend it.
                const QSignalBlocker quiet(child<QLineEdit>(d, "mixEdit"));
                // The result goes into a variable that is checked after the dialog has ended. A
                // QVERIFY in here would only leave the lambda and skip the reject() that lets the
                // key click return.
                fault = FocusRingCheck::tabbedMarkFault(child<QPushButton>(d, "aboutButton"));
            } else {
                fault = QStringLiteral("the settings dialog is not active");
            }
            d->reject();
        });
    }
    QTest::keyClick(b, Qt::Key_Space);
    if (button == "settingsButton") {
        // Without this check, a settings button that ignored Space would pass, since its handler
        // would simply never run.
        QVERIFY(opened);
        QVERIFY2(fault.isEmpty(), qPrintable("settings dialog: " + fault));
    }
    // Each button must have its own effect and no other: these comparisons also fail if, for
    // example, the settings button minimises the window.
    QCOMPARE(win->isMinimized(), button == "minButton");
    QCOMPARE(win->isMaximized(), button == "maxButton");
    QCOMPARE(b->isChecked(), true);
    QCOMPARE(closes.count(), button == "closeButton" ? 1 : 0);
}

// In a window's Tab order the title bar's window buttons come after its
// row, as they stand, and before the window's other controls: a window
// opens with the focus on the row.
void TstFrameless::windowButtonsFollowTheRow()
{
    QApplication::setActiveWindow(win);
    QVERIFY(QTest::qWaitForWindowActive(win));
    // Qt puts a new widget at the end of its window's Tab order, so this edit stands for the
    // controls a window adds below the title bar.
    auto *after = new QLineEdit(win);
    after->setObjectName(QStringLiteral("after"));
    after->show();
    child<QWidget>(win->bar(), "sceneButton")->setFocus(Qt::TabFocusReason);
    QStringList reached;
    for (int i = 0; i < 5; ++i) {
        // The key goes to whichever widget has the focus at that moment, so five Tabs from the
        // scene button walk over the four window buttons and end on the edit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached,
             (QStringList{"settingsButton", "minButton", "maxButton", "closeButton", "after"}));
    // From the last widget Tab wraps round to the first, where a new window's focus would begin.
    // That must not be a window button.
    QTest::keyClick(after, Qt::Key_Tab);
    QVERIFY(!qobject_cast<CCButton *>(QApplication::focusWidget()));
}

void TstFrameless::liveSceneGoesAmongTheLast_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    // Where a cut of the name would split one of its visible characters.
    QTest::addColumn<QList<int>>("inside");
    for (const char *code : {"cn", "en", "de", "fr", "it", "sp", "kr"})
        QTest::newRow(code) << QString::fromLatin1(code) << QStringLiteral("Furgone Rossi")
                            << QList<int>{};
    // Letters with one and with two accents after them.
    QTest::newRow("it, accents after their letters")
            << "it" << QString::fromUtf8("Cafe\u0301 Bar\u0323\u0301") << QList<int>{4, 9, 10};
}

// From a wide bar to a narrow one, the live scene is among the last things
// the bar gives up: while it shows, the row's controls (the model, the link
// icon, the source box, the mix switch and the scene button) all show; it is
// cut short or hidden only once the logo, the link text and the source label
// have gone; cut, it shows whole visible characters of its text, then an
// ellipsis, within its label and clear of the window buttons; and it is cut
// before it goes.  Judged by what shows and where.
void TstFrameless::liveSceneGoesAmongTheLast()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(QList<int>, inside);
    const auto untranslated = qScopeGuard([] { removeLanguage(); });
    QVERIFY(installLanguage(language));
    QCoreApplication::processEvents();
    CCTitleBar *bar = win->bar();
    win->setModel(QStringLiteral("V7"));
    emit win->usbLinked(true);
    win->setSceneName(4, name);
    win->setPresetNumber(4);
    // Looked up in the title bar's own translation context, with the trailing space as part of the
    // source text. The comparison with the whole text below depends on both.
    const QString word = QCoreApplication::translate("CCTitleBar", "预设 ");
    const QString whole = word + name;
    auto *preset = child<QLabel>(bar, "presetLabel");
    QCOMPARE(preset->text(), whole);
    const auto shows = [bar](const char *n) { return child<QWidget>(bar, n)->isVisible(); };

    QStringList faults;
    bool cut = false;
    bool gone = false;
    // Goes down in 5 px steps, 221 widths in all. The cut and gone flags carry over from one width
    // to the next, which is how the order of events is judged.
    for (int width = 1400; width >= 300; width -= 5) {
        // The minimum is lowered first; otherwise the 400 px set in TestWindow would stop the
        // shrinking before 300.
        win->setMinimumWidth(width);
        win->resize(width, 600);
        win->grab();
        const QString at = QStringLiteral("at %1 px: ").arg(width);
        const bool controls = shows("modelLabel") && shows("linkIcon") && shows("musicSrcCombo")
                && shows("hlMixCheck") && shows("sceneButton");
        const bool lesser = shows("logoLabel") || shows("linkText") || shows("sourceLabel");
        const bool showing = preset->isVisible();
        const QString text = preset->text();
        if (showing && !controls)
            faults << at + QStringLiteral("the scene shows without all the controls");
        if ((!showing || text != whole) && lesser)
            faults << at
                            + QStringLiteral("the scene is cut or gone while the logo, link text "
                                             "or source label shows");
        // Only the first width at which the label is hidden can report a missing cut. After that
        // gone is set, and a hidden label needs no text or position checks.
        if (!showing) {
            if (!gone && !cut)
                faults << at + QStringLiteral("the scene went before it was cut");
            gone = true;
            continue;
        }
        if (text != whole) {
            cut = true;
            // Drops the ellipsis, so that the rest can be compared with the start of the full
            // text.
            const QString kept = text.chopped(1);
            // The inside list counts characters of the name alone, so the word's length is taken
            // off. With a word of 3 characters, keeping 7 leaves 4 of the name: "Cafe" without the
            // accent that follows it, which the list rejects. A cut within the word itself is
            // allowed.
            if (!text.endsWith(QChar(0x2026)) || !whole.startsWith(kept)
                || (kept.size() > word.size() && inside.contains(kept.size() - word.size())))
                faults << at + QStringLiteral("\"%1\" is no cut of \"%2\"").arg(text, whole);
        }
        faults << paintedTextFaults(preset, at + QStringLiteral("the scene label"));
        // x + width is the first column after the label, so a label that ends right beside the
        // settings button still passes.
        if (preset->x() + preset->width() > child<QWidget>(bar, "settingsButton")->x())
            faults << at + QStringLiteral("the scene label reaches the window buttons");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    // The loop has to reach a width at which the label is hidden, or the rules about what goes
    // first would not have been tried to the end.
    QVERIFY(gone);
}

void TstFrameless::requests_data()
{
    // An action is split at its colons: the dialog, the operation, then the operation's own
    // values. "scene:save:1:Club" picks list row 1 in the scene dialog and names it Club.
    QTest::addColumn<QString>("action");
    // %F stands for the chosen file. A signal that also calls a virtual slot
    // shows the slot first: the frame connects it before the window logs.
    QTest::addColumn<QStringList>("expected");

    using L = QStringList;
    QTest::newRow("settings opened and closed") << "settings:none" << L{};
    // Levels are entered as negative decibels and sent as their size, so -20 goes out as 20.
    QTest::newRow("mix level") << "settings:mix:-20" << L{"mixDb(20)"};
    // requests() switches the mix-in on first, which adds 0x80 to the level: 128 + 20 = 148.
    QTest::newRow("mix level with mix-in") << "settings:mixin:-20" << L{"mixDb(148)"};
    QTest::newRow("high-level threshold") << "settings:hl:-75" << L{"HLThresDb(75)"};
    QTest::newRow("threshold clamped") << "settings:hl:-130" << L{"HLThresDb(100)"};
    // The first byte is the mute time, followed by the power-save value with its low byte first.
    // The 0x8078 that requests() sets goes out as 78 80, after the new mute time 07.
    QTest::newRow("auto-mute 7s") << "settings:mute7" << L{"powerAndMute(077880)"};
    // Switching off clears the 0x80 flag in the last byte but keeps the time of 0x78, which is
    // 120. The mute time stays at the 0a set beforehand.
    QTest::newRow("power-save off") << "settings:poweroff" << L{"powerAndMute(0a7800)"};
    // Leaving the stepped power-save edit (the dialog closes) sends nothing more.
    QTest::newRow("power time down") << "settings:powerdown" << L{"powerAndMute(0a7780)"};
    QTest::newRow("factory reset") << "settings:reset" << L{"resetDSP()"};
    QTest::newRow("firmware image") << "settings:firmware" << L{"updateFire(%F)"};
    // List rows count from 0 and device scenes from 1, so row 3 asks for scene 4.
    QTest::newRow("load device scene") << "scene:load:3" << L{"onLoadSingleSceneOnDsp(4)"};
    // The name is filled up with zero bytes to 20: four for "Club" and sixteen zeros. It must go
    // out before the save request, and row 1 means scene 2.
    QTest::newRow("save device scene") << "scene:save:1:Club"
                                       << L{"onSetSingleSceneName(436c7562000000000000000000000000"
                                            "00000000,2)",
                                            "setSingleScenName(436c7562000000000000000000000000"
                                            "00000000,2)",
                                            "saveSingleScenToDsp(2)"};
    // One bit for each scene, with scene 1 in bit 0: 0x01 for the first plus 0x20 for the sixth
    // gives 0x21.
    QTest::newRow("delete scenes 1 and 6") << "scene:delete" << L{"deleteSingleSceneOnDsp(0x21)"};
    QTest::newRow("load single file") << "scene:loadSingle" << L{"onLoadSingleSceneInPc(%F)"};
    QTest::newRow("save single file") << "scene:saveSingle" << L{"onSaveSingleSceneToPc(%F)"};
    QTest::newRow("load whole file")
            << "scene:loadAll" << L{"onLoadMultiSceneInPc(%F)", "loadMultiSceneInPc(%F)"};
    QTest::newRow("save whole file")
            << "scene:saveAll" << L{"onSaveMultiSceneToPc(%F)", "saveMultiSceneToPc(%F)"};
}

// Handlers are armed from the outside in: the one for the first dialog is set up here, and inside
// it one for each nested dialog just before the click that opens it. The button press comes last,
// as it may not return until the dialogs have ended.
void TstFrameless::drive(const QString &action)
{
    const QStringList a = action.split(':');
    // requests() builds the same path with the same expression to fill in %F, so the two must
    // change together.
    const QString file = tmp.filePath(QTest::currentDataTag()).replace(' ', '_');
    if (a[0] == "settings") {
        whenModal<CCG9Config>([=](CCG9Config *d) {
            // The mix edit takes the focus on opening; leaving it later (for a
            // message box or file dialog) would finish its entry and resend it.
            {
                // Signals are blocked only while the focus moves. They have to work again after
                // this block, because the mix rows rely on the edit's editingFinished.
                const QSignalBlocker quiet(child<QLineEdit>(d, "mixEdit"));
                child<QPushButton>(d, "aboutButton")->setFocus();
            }
            auto *power = child<QLineEdit>(d, "powerEdit");
            if (a[1] == "mix" || a[1] == "mixin" || a[1] == "hl") {
                auto *edit = child<QLineEdit>(d, a[1] == "hl" ? "hlEdit" : "mixEdit");
                edit->setText(a[2]);
                // setText() does not emit editingFinished, so the signal a user would cause with
                // Enter is triggered by hand.
                QMetaObject::invokeMethod(edit, "editingFinished");
            } else if (a[1] == "mute7") {
                auto *mute = child<QComboBox>(d, "muteCombo");
                // Picks the entry by its stored value of 7, not by its position in the list.
                mute->setCurrentIndex(mute->findData(7));
            } else if (a[1] == "poweroff") {
                child<QCheckBox>(d, "powerCheck")->click();
            } else if (a[1] == "powerdown") {
                d->show();
                // Key input needs a shown, active dialog with the focus in the edit. One Down step
                // then takes the time from 120 to 119, the 0x77 in the expected request.
                QApplication::setActiveWindow(d);
                power->setFocus();
                QTest::keyClick(power, Qt::Key_Down);
            } else if (a[1] == "reset") {
                // Both answers must be ready before the click: first the confirmation, then the
                // box shown during the reset. The handler returns without a reject(), and
                // requests() checks that no dialog is left open.
                answerMessageBox(QMessageBox::Yes);
                whenModal<CCFactoryGoingBox>([](CCFactoryGoingBox *b) { b->accept(); });
                child<QPushButton>(d, "defaultButton")->click();
                return;
            } else if (a[1] == "firmware") {
                QFile f(file + "/system_K4P5.img");
                // For this action the path is a folder, which must exist before the image can be
                // opened for writing inside it.
                QDir().mkpath(file);
                f.open(QIODevice::WriteOnly);
                f.write(QByteArray::fromHex("01020306"));
                // Closing writes the bytes to disk before the file dialog hands the path on.
                f.close();
                answerFileDialog(f.fileName());
                child<QPushButton>(d, "fireButton")->click();
                return;
            }
            d->reject();
        });
        child<CCButton>(win->bar(), "settingsButton")->setFocus();
        mouse(child<CCButton>(win->bar(), "settingsButton"), QEvent::MouseButtonPress, QPoint(5, 5),
              Qt::LeftButton, Qt::LeftButton);
        return;
    }

    // Scene dialog.
    whenModal<CCPopScene>([=](CCPopScene *d) {
        const QString op = a[1];
        if (op == "load") {
            whenModal<CCLoaderSingleSceneOnMachine>([=](CCLoaderSingleSceneOnMachine *l) {
                child<QListWidget>(l, "sceneList")->setCurrentRow(a[2].toInt());
                child<QPushButton>(l, "okButton")->click();
            });
            child<QPushButton>(d, "loadSceneButton")->click();
        } else if (op == "save") {
            whenModal<CCSaveSingleSceneToMachine>([=](CCSaveSingleSceneToMachine *l) {
                auto *list = child<QListWidget>(l, "sceneList");
                list->setCurrentRow(a[2].toInt());
                // The signal is emitted directly, in place of a real double click, to start
                // editing the name. The editor is looked up only after this, and its text is
                // committed before OK is clicked.
                emit list->itemDoubleClicked(list->currentItem());
                auto *editor = child<QLineEdit>(l, "nameEditor");
                editor->setText(a[3]);
                emit editor->editingFinished();
                child<QPushButton>(l, "okButton")->click();
            });
            child<QPushButton>(d, "saveSceneButton")->click();
        } else if (op == "delete") {
            whenModal<CCDeleteScene>([=](CCDeleteScene *l) {
                auto *list = child<QListWidget>(l, "sceneList");
                list->item(0)->setCheckState(Qt::Checked);
                list->item(5)->setCheckState(Qt::Checked);
                // Armed before OK, because the message box opens from within that click.
                answerMessageBox(QMessageBox::Ok);
                child<QPushButton>(l, "okButton")->click();
                l->reject();
            });
            child<QPushButton>(d, "deleteSceneButton")->click();
        } else {
            const bool save = op.startsWith("save");
            const QString path = file + (op.endsWith("Single") ? ".txt" : ".ini");
            // Opening a file needs one that exists, so an empty one is created and closed again
            // when the inner block ends. A save gets a path that has not been created here.
            if (!save) {
                QFile f(path);
                f.open(QIODevice::WriteOnly);
            }
            answerFileDialog(path);
            const char *button = op == "loadSingle" ? "loadSingleFileButton"
                    : op == "saveSingle"            ? "saveSingleFileButton"
                    : op == "loadAll"               ? "loadAllFileButton"
                                                    : "saveAllFileButton";
            child<QPushButton>(d, button)->click();
            // The scene dialog may already have closed after the file was chosen; if not, it is
            // ended here so that the click that opened it can return.
            if (d->isVisible())
                d->reject();
        }
    });
    child<QPushButton>(win->bar(), "sceneButton")->click();
}

void TstFrameless::requests()
{
    QFETCH(QString, action);
    QFETCH(QStringList, expected);

    selectedModel = Model::F5;
    deviceInfo = QStringLiteral("20AB1-01");
    emit win->usbLinked(true);
    // Gives the baseline the expected bytes build on: mute time 10 is 0x0a, and 0x8078 is the
    // power-save flag with a time of 120.
    win->setMuteTime(10); // filling the dialog with these sends nothing
    win->setPowerSave(0x8078);
    if (action.startsWith("settings:mixin")) {
        // A source other than the first is needed, since the first one keeps the mix switch
        // disabled, as musicSourceAndMix() shows.
        win->setMusicSrc(1);
        win->setHLMix(0x80);
    }
    // Cleared only after the setup, so that entries caused by preparing the window do not count as
    // requests of the action.
    win->log.clear();

    drive(action);

    const QString file = tmp.filePath(QTest::currentDataTag()).replace(' ', '_');
    QStringList want;
    for (QString e : expected) {
        const QString ext = action.endsWith("Single") ? ".txt" : ".ini";
        want << e.replace("%F",
                          action == "settings:firmware" ? file + "/system_K4P5.img" : file + ext);
    }
    QCOMPARE(win->log, want);
    QCOMPARE(QApplication::activeModalWidget(), nullptr); // every dialog ended
    // These two are globals that outlive the window, so deleting it in cleanup() would not reset
    // them for the next row.
    selectedModel = 0;
    deviceInfo.clear();
}

void TstFrameless::passwordSlotsReachBase()
{
    // TestWindow does not override these two slots, so the base versions run and warn. Each
    // expected message is announced before the signal, and the test fails if one never arrives.
    QTest::ignoreMessage(
            QtWarningMsg,
            "CCFrameless::onSetPresetPwd - Should not enter base class implementation");
    QTest::ignoreMessage(
            QtWarningMsg,
            "CCFrameless::onReadPresetPwd - Should not enter base class implementation");
    emit win->bar()->setPresetPwd(2, 1, QStringLiteral("x"));
    emit win->bar()->readPresetPwd(2);
    QVERIFY(win->log.isEmpty());
}

// The title bar keeps what the dialogs reported, so the next opening shows it.
void TstFrameless::stateKeptBetweenOpenings()
{
    emit win->usbLinked(true);
    // The high bit switches power save on and the rest is the time, which the dialog shows below
    // as "200s".
    win->setPowerSave(0x8000 | 200);
    win->setHLThresDb(40);
    whenModal<CCG9Config>([](CCG9Config *d) {
        // One value is entered without its unit and one with it. Both must be understood, and both
        // are shown with "dB" at the next opening.
        for (auto [name, text] : {std::pair{"mixEdit", "-20"}, {"hlEdit", "-75dB"}}) {
            auto *edit = child<QLineEdit>(d, name);
            edit->setText(text);
            emit edit->editingFinished();
        }
        d->reject();
    });
    auto *settings = child<CCButton>(win->bar(), "settingsButton");
    mouse(settings, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);

    QStringList shown;
    whenModal<CCG9Config>([&](CCG9Config *d) {
        for (const char *name : {"mixEdit", "hlEdit", "auxEdit", "powerEdit"})
            shown << child<QLineEdit>(d, name)->text();
        d->reject();
    });
    mouse(settings, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(shown, QStringList({"-20dB", "-75dB", "-60dB", "200s"}));

    // A name saved to slot 2 shows in the lists and in the preset label.
    drive("scene:save:1:Club");
    win->setPresetNumber(2);
    QCOMPARE(child<QLabel>(win->bar(), "presetLabel")->text(), QString("预设 Club"));
    QString listed;
    whenModal<CCPopScene>([&](CCPopScene *d) {
        whenModal<CCLoaderSingleSceneOnMachine>([&](CCLoaderSingleSceneOnMachine *l) {
            auto *list = child<QListWidget>(l, "sceneList");
            // The name is drawn by a widget set on the list item, so it is read from that widget.
            // Item 1 is slot 2, the one saved above.
            listed = static_cast<CCListItemWidget *>(list->itemWidget(list->item(1)))->nameText();
            l->reject();
        });
        child<QPushButton>(d, "loadSceneButton")->click();
    });
    child<QPushButton>(win->bar(), "sceneButton")->click();
    QCOMPARE(listed, QString("Club"));
}

void TstFrameless::musicSourceAndMix()
{
    auto *check = child<QCheckBox>(win->bar(), "hlMixCheck");
    QSignalSpy mix(win, &CCFrameless::mixDb);
    QComboBox *combo = win->bar()->musicSrcCombo;
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(!check->isEnabled());

    // Device state 20 dB with mix-in while the first source is selected: stored only.
    win->setHLMix(0x94);
    QVERIFY(!check->isEnabled());
    QCOMPARE(mix.count(), 0);

    // A source other than the first enables the box with the stored state.
    combo->setCurrentIndex(2);
    QVERIFY(check->isEnabled());
    // The tick comes from the stored 0x94, and enabling the switch sends that value once.
    QVERIFY(check->isChecked());
    QCOMPARE(mix.count(), 1);
    QCOMPARE(mix.at(0).at(0).toInt(), 0x94);

    // The first source disables it but keeps the tick; back again sends nothing new.
    combo->setCurrentIndex(0);
    QVERIFY(!check->isEnabled() && check->isChecked());
    combo->setCurrentIndex(1);
    // Returning to another source does not repeat the request, because the mix state has not
    // changed since it was sent.
    QCOMPARE(mix.count(), 1);

    // The user unticks: the level alone.
    check->click();
    QCOMPARE(mix.count(), 2);
    QCOMPARE(mix.at(1).at(0).toInt(), 20);

    // The device's source: flagged, and re-selecting the same item changes nothing.
    QSignalSpy changed(combo, QOverload<int>::of(&QComboBox::currentIndexChanged));
    // An index with no item selects nothing and leaves the flag alone, so the
    // user's next change is not mistaken for the device's.
    win->setMusicSrc(-1);
    QVERIFY(!win->srcFromDevice());
    QCOMPARE(combo->currentIndex(), 1);
    // Index 1 is already selected, so the combo emits no change signal, yet the flag must still be
    // set.
    win->setMusicSrc(1);
    QVERIFY(win->srcFromDevice());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(combo->currentIndex(), 1);
    // An index with no item selects nothing.
    win->setMusicSrc(7);
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(changed.count(), 0);
}

void TstFrameless::presetLabel_data()
{
    QTest::addColumn<int>("nameSlot");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scene");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("translation"); // empty: the source texts

    const QString en = QStringLiteral(":/language/korvex_en.qm");
    // Scene 0 stands for the current state, and 1 to 6 are the slots with names. For a number
    // outside that range the label keeps the text it had.
    QTest::newRow("current") << 3 << "Club" << 0 << "当前"
                             << "";
    QTest::newRow("slot without name") << 2 << "Club" << 3 << "预设 3"
                                       << "";
    QTest::newRow("slot with name") << 3 << "Club" << 3 << "预设 Club"
                                    << "";
    QTest::newRow("name from the device") << 6 << "Hall" << 6 << "预设 Hall"
                                          << "";
    QTest::newRow("beyond the slots") << 3 << "Club" << 7 << "unchanged"
                                      << "";
    QTest::newRow("negative") << 3 << "Club" << -1 << "unchanged"
                              << "";
    QTest::newRow("name index out of range") << 7 << "Club" << 3 << "预设 3"
                                             << "";
    // A name that begins with the word itself is shown once.
    QTest::newRow("name says preset") << 3 << "预设3" << 3 << "预设3"
                                      << "";
    // Only the device's own name for this slot stands for the word.
    QTest::newRow("user's own Preset 5 in slot 2") << 2 << "Preset 5" << 2 << "预设 Preset 5"
                                                   << "";
    QTest::newRow("device default, English") << 3 << "Preset 3" << 3 << "Preset 3" << en;
    QTest::newRow("lower case, English") << 2 << "preset two" << 2 << "preset two" << en;
    // The word is left out only when the name begins with it; further along in the name it does
    // not count.
    QTest::newRow("word later, English") << 4 << "Club preset" << 4 << "Preset Club preset" << en;
    QTest::newRow("other name, English") << 5 << "Club" << 5 << "Preset Club" << en;
}

void TstFrameless::presetLabel()
{
    QFETCH(int, nameSlot);
    QFETCH(QString, name);
    QFETCH(int, scene);
    QFETCH(QString, shown);
    QFETCH(QString, translation);

    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(translation));
        QCoreApplication::installTranslator(&translator);
    }
    auto *label = child<QLabel>(win->bar(), "presetLabel");
    // A marker text the window never produces by itself here, so the rows for invalid scene
    // numbers can tell an untouched label from one that was set again.
    label->setText("unchanged");
    // Slot 6 takes the other way in, the signal that carries a name from the device, so both ways
    // of storing a name are covered.
    if (nameSlot == 6)
        emit win->setSceneNamefromEnv(nameSlot, name);
    else
        win->setSceneName(nameSlot, name);
    win->setPresetNumber(scene);
    // Removed before the comparison, which may return early. Removing a translator that was never
    // installed does nothing.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(label->text(), shown);
}

void TstFrameless::linkState()
{
    auto *label = child<QLabel>(win->bar(), "presetLabel");
    auto *text = child<QLabel>(win->bar(), "linkText");
    auto *icon = child<QLabel>(win->bar(), "linkIcon");
    auto *model = child<QLabel>(win->bar(), "modelLabel");
    QCOMPARE(model->text(), QString("G9"));
    win->setModel("W47 ");
    QCOMPARE(model->text(), QString("W47 "));
    // The label is exactly as wide as its text, and the trailing space counts towards that width.
    QCOMPARE(model->width(), QFontMetrics(model->font()).horizontalAdvance("W47 "));
    emit win->usbLinked(true);
    QCOMPARE(text->text(), QString("已连接"));
    // "linked.png" is also part of "unlinked.png", so the second condition is needed to tell the
    // two icons apart.
    QVERIFY(icon->styleSheet().contains("linked.png") && !icon->styleSheet().contains("unlinked"));
    QVERIFY(label->isVisible());
    emit win->usbLinked(false);
    QCOMPARE(text->text(), QString("未连接"));
    QVERIFY(icon->styleSheet().contains("unlinked.png"));
    QVERIFY(!label->isVisible());
}

void TstFrameless::musicSrcListReplacesCombo()
{
    // A QPointer turns null when its object is deleted. The old combo must be gone by the time
    // setMusicSrcList() returns, so a pointer kept from before must not be used again.
    QPointer<QComboBox> old = win->bar()->musicSrcCombo;
    int oldFired = 0;
    connect(old.data(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [&] { ++oldFired; });
    win->setMusicSrcList({"HI", "AUX", "BT", "OPT"});
    QVERIFY(old.isNull());
    // Read again from the bar, since the earlier pointer is now null.
    QComboBox *combo = win->bar()->musicSrcCombo;
    QCOMPARE(combo->count(), 4);
    QCOMPARE(combo->itemText(3), QString("OPT"));
    QCOMPARE(combo->currentIndex(), 0);
    // This selects an item in the new combo only. The old combo's counter must stay at 0, and the
    // mix switch must follow the new combo.
    combo->setCurrentIndex(2);
    QCOMPARE(oldFired, 0);
    QVERIFY(child<QCheckBox>(win->bar(), "hlMixCheck")->isEnabled()); // still wired

    // New names are applied at the next retranslation only.
    win->setMusicSrcNames({"High", "Aux"});
    QCOMPARE(combo->itemText(0), QString("HI"));
    // Sent directly to the bar, so the new names are in place as soon as the call returns. Only
    // two names were given for four items, and item 3 keeps its old text.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(win->bar(), &change);
    QCOMPARE(combo->itemText(0), QString("High"));
    QCOMPARE(combo->itemText(1), QString("Aux"));
    QCOMPARE(combo->itemText(3), QString("OPT"));
}

QTEST_MAIN(TstFrameless)
#include "tst_frameless.moc"
