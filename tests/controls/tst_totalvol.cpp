/*
 * Drives the total volume panel through its own widgets and checks that text field, slider and
 * mute button agree with each other and with the signals the panel emits. Each test gets a new
 * panel from init(), which paints it once so that its parts are laid out, then attaches one spy
 * for reported levels and one for mute changes. Levels run from -60 dB, shown as OFF, to 0 dB, and
 * the slider's scale is dB / 60 + 1. Levels set from code must show without being reported, while
 * entries, steps and drags are reported. The _data slots supply the rows for the test named like
 * them.
 */
#include "cctotalvolpanel.h"
#include "cctotalvolslider.h"
#include "cctotalvolsliderruler.h"
#include "ccvolsliderhandlerbase.h"
#include "testevents.h"

#include <memory>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// The slider's travel in pixels. init() sizes the panel to give exactly this, and the distances in
// the drag rows depend on it.
constexpr int Travel = 240;

// The local position stays fixed, so a drag's distance is carried by globalY alone. `held` is the
// state after the event: it includes the button on a press and no longer does on its release.
void sendMouse(QWidget *target, QEvent::Type type, int globalY, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    const QPointF local(3, 3);
    QMouseEvent e(type, local, local, QPointF(50, globalY), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

} // namespace

class TstTotalVol : public QObject
{
    Q_OBJECT
private slots:
    // Rows expect the debug lines of korvex.control.
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("korvex.control.debug=true"));
    }
    void init();
    void cleanup();

    void layoutAtPaint();
    void setTotalVolDbShowsWithoutReporting_data();
    void setTotalVolDbShowsWithoutReporting();
    void typedEntry_data();
    void typedEntry();
    void stepping_data();
    void stepping();
    void dragReportsEveryStep_data();
    void dragReportsEveryStep();
    void muteButton();
    void titleFollowsLanguage();
    void destroyingWithFocusedFieldReportsNothing();

private:
    void typeAndFinish(const QString &text);

    std::unique_ptr<CCTotalVolPanel> panel;
    // Belongs to the current panel, so init() fetches it again for each test.
    QLineEdit *field = nullptr;
    std::unique_ptr<QSignalSpy> reported;
    std::unique_ptr<QSignalSpy> muted;
};

void TstTotalVol::init()
{
    panel.reset(new CCTotalVolPanel);
    field = panel->levelField();
    // Tall enough for a 30 px mute button and a slider travel of 240.
    const int fh = field->sizeHint().height();
    // Title 28, the field, the mute button 30 with 10 below it, and a slider 34 taller than its
    // travel.
    panel->resize(85, 28 + fh + 30 + 10 + Travel + 34);
    panel->show();
    // Rendering the panel forces the paint that lays it out, without waiting for the window
    // system. The spies come after it, so nothing from set-up is counted.
    panel->grab();
    reported.reset(new QSignalSpy(panel.get(), &CCTotalVolPanel::dBChangeForUsbTVol));
    muted.reset(new QSignalSpy(panel.get(), &CCTotalVolPanel::TotalMuteForUsbTVol));
}

void TstTotalVol::cleanup()
{
    reported.reset();
    muted.reset();
    panel.reset();
}

void TstTotalVol::typeAndFinish(const QString &text)
{
    // Emptying the field first lets the row with empty text really finish an empty entry:
    // keyClicks() then types nothing.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

void TstTotalVol::layoutAtPaint()
{
    const int fh = field->sizeHint().height();
    QCOMPARE(panel->title()->geometry(), QRect(0, 0, 80, 28));
    QCOMPARE(field->geometry(), QRect(0, 28, 80, fh));
    QCOMPARE(panel->slider()->geometry(), QRect(0, 28 + fh, 80, Travel + 34));
    QCOMPARE(panel->muteButton()->geometry(), QRect(0, panel->height() - 40, 80, 30));
    QCOMPARE(panel->slider()->ruler()->travel(), Travel);

    // A short panel gets a mute button a tenth of what is left below the field.
    panel->resize(85, 28 + fh + 150);
    // The new size reaches the children only with the next paint.
    panel->grab();
    // With 150 px below the field, the button takes 15, the gap under it 10 and the slider the
    // remaining 125.
    QCOMPARE(panel->muteButton()->height(), 15);
    QCOMPARE(panel->slider()->height(), 150 - 15 - 10);
    QCOMPARE(panel->muteButton()->y(), panel->height() - 25);
}

void TstTotalVol::setTotalVolDbShowsWithoutReporting_data()
{
    QTest::addColumn<int>("dB");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("scale");

    QTest::newRow("0 dB") << 0 << "0dB" << 1.0;
    QTest::newRow("-12 dB") << -12 << "-12dB" << 0.8;
    QTest::newRow("-59 dB") << -59 << "-59dB" << 1.0 / 60;
    QTest::newRow("-60 dB is off") << -60 << "OFF" << 0.0;
    QTest::newRow("-70 dB clamped") << -70 << "OFF" << 0.0;
    QTest::newRow("+5 dB clamped") << 5 << "0dB" << 1.0;
}

void TstTotalVol::setTotalVolDbShowsWithoutReporting()
{
    QFETCH(int, dB);
    QFETCH(QString, text);
    QFETCH(double, scale);

    // A new panel holds 0 dB, so without this the 0 dB rows would pass even if the call did
    // nothing.
    panel->setTotalVolDb(-30);
    panel->setTotalVolDb(dB);
    QCOMPARE(field->text(), text);
    QCOMPARE(panel->slider()->ruler()->scale(), scale);
    // int() cuts the fraction off, and for -12 dB 240 * (1 - 0.8) lies just under 48 in binary
    // floating point, so 47 is expected. Rounding in the slider would break that row.
    QCOMPARE(panel->slider()->ruler()->handleBase()->y(), int(Travel * (1 - scale)));
    // Device data is not sent back to the device.
    QVERIFY(reported->isEmpty());
    QVERIFY(muted->isEmpty());
}

namespace {
// No level reported: the text is no entry.
constexpr int NoEntry = 1;
} // namespace

// Entries round to the nearest dB, halves away from zero (-6.5 gives -7), and are then brought
// into -60..0. NoEntry is 1, above the range, so it can't be mistaken for a level.
void TstTotalVol::typedEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("level");

    QTest::newRow("-12") << "-12"
                         << "-12dB" << -12;
    QTest::newRow("fraction to the nearest dB") << "-12.7"
                                                << "-13dB" << -13;
    QTest::newRow("decimal comma") << "-6,5"
                                   << "-7dB" << -7;
    QTest::newRow("with unit") << "-7dB"
                               << "-7dB" << -7;
    QTest::newRow("-60 is off") << "-60"
                                << "OFF" << -60;
    QTest::newRow("below range") << "-75"
                                 << "OFF" << -60;
    // Brought to the 0 dB held: an entry of the held level sends nothing.
    QTest::newRow("above range") << "5"
                                 << "0dB" << NoEntry;
    QTest::newRow("OFF kept") << "OFF"
                              << "OFF" << -60;
    QTest::newRow("not a number") << "abc"
                                  << "0dB" << NoEntry;
    QTest::newRow("empty") << ""
                           << "0dB" << NoEntry;
    QTest::newRow("nan is not a level") << "nan"
                                        << "0dB" << NoEntry;
    QTest::newRow("unit in any case") << "-7db"
                                      << "-7dB" << -7;
}

void TstTotalVol::typedEntry()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, level);

    typeAndFinish(typed);
    QCOMPARE(field->text(), shown);
    // These rows must leave the slider at the top, where the new panel put it.
    if (level == NoEntry) {
        QCOMPARE(reported->count(), 0);
        QCOMPARE(panel->slider()->ruler()->scale(), 1.0);
        return;
    }
    QCOMPARE(reported->count(), 1);
    QCOMPARE(reported->first().at(0).toInt(), level);
    QCOMPARE(panel->slider()->ruler()->scale(), level / 60.0 + 1);
}

void TstTotalVol::stepping_data()
{
    QTest::addColumn<QByteArray>("source");
    // The amplifier's level, and what the user typed since (none: nothing).
    QTest::addColumn<double>("held");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("level");

    for (const QByteArray source : {"field wheel", "key", "slider wheel"}) {
        auto row = [&](const char *name) -> QTestData & {
            // Fills the first column, so each row below streams only the other five.
            return QTest::newRow((source + ": " + name).constData()) << source;
        };
        row("up from off") << -60.0 << "" << true << "-59dB" << -59;
        // A step at either end still reports the level, unlike a typed entry of the held level.
        row("down at off") << -60.0 << "" << false << "OFF" << -60;
        row("down to off") << -59.0 << "" << false << "OFF" << -60;
        row("up at 0 dB") << 0.0 << "" << true << "0dB" << 0;
        row("up") << -12.0 << "" << true << "-11dB" << -11;
        // The field shows the whole dB; a step goes to the next one from
        // what the amplifier holds.
        row("up from a half") << -12.5 << "" << true << "-12dB" << -12;
        row("down from a half") << -12.5 << "" << false << "-13dB" << -13;
        // Typed text takes precedence over the held -30; text that is no number, as in the next
        // row, falls back to the held level.
        row("up from a typed value") << -30.0 << "-12.7" << true << "-12dB" << -12;
        row("not a number") << -20.0 << "xyz" << true << "-19dB" << -19;
    }
}

void TstTotalVol::stepping()
{
    QFETCH(QByteArray, source);
    QFETCH(double, held);
    QFETCH(QString, typed);
    QFETCH(bool, up);
    QFETCH(QString, shown);
    QFETCH(int, level);

    // The wheel steps the field or the slider that has the focus.
    panel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(panel.get()));
    if (source == "slider wheel")
        panel->slider()->setFocus();
    else
        field->setFocus();
    // int() cuts -12.5 to -12 for display, then the exact level is handed over. Stepping up from
    // the shown -12 would give -11 instead of -12.
    panel->setTotalVolDb(int(held));
    panel->setHeldLevel(held);
    reported->clear();
    if (!typed.isEmpty()) {
        field->selectAll();
        QTest::keyClicks(field, typed);
    }
    // Clears any selection, so the check of the selected text below sees only what the step itself
    // selected.
    field->deselect();
    if (source == "field wheel") {
        sendWheel(field, up);
    } else if (source == "key") {
        QTest::keyClick(field, up ? Qt::Key_Up : Qt::Key_Down);
    } else {
        // Also fails the test if the message never comes, so the wheel event must reach the slider
        // and the category's debug output must be on.
        QTest::ignoreMessage(QtDebugMsg, "slider wheel");
        sendWheel(panel->slider(), up);
    }
    QCOMPARE(field->text(), shown);
    // Stepping by key or wheel in the field selects its whole text; the slider's wheel leaves it
    // unselected.
    QCOMPARE(field->selectedText(), source == "slider wheel" ? QString() : shown);
    QCOMPARE(reported->count(), 1);
    QCOMPARE(reported->first().at(0).toInt(), level);
    QCOMPARE(panel->slider()->ruler()->scale(), level / 60.0 + 1);
}

void TstTotalVol::dragReportsEveryStep_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("level");

    // travel 240: 4 px per dB, halves rounded away from 0 dB
    QTest::newRow("top") << -20 << "0dB" << 0;
    QTest::newRow("1 px is 0.25 dB") << 1 << "0dB" << 0;
    QTest::newRow("2 px is 0.5 dB") << 2 << "-1dB" << -1;
    QTest::newRow("middle") << 120 << "-30dB" << -30;
    // 239 px are 59.75 dB, which rounds to -60 and so shows OFF.
    QTest::newRow("1 px above bottom") << Travel - 1 << "OFF" << -60;
    QTest::newRow("bottom") << Travel << "OFF" << -60;
    QTest::newRow("past bottom") << 999 << "OFF" << -60;
}

void TstTotalVol::dragReportsEveryStep()
{
    QFETCH(int, distance);
    QFETCH(QString, shown);
    QFETCH(int, level);

    QWidget *handle = panel->slider()->ruler()->handleBase();
    sendMouse(handle, QEvent::MouseButtonPress, 100, Qt::LeftButton, Qt::LeftButton);
    // 60 px give -15 dB, a level no row ends on, so the second move is always a change.
    sendMouse(handle, QEvent::MouseMove, 100 + 60, Qt::NoButton, Qt::LeftButton);
    // The distance counts from the press, not from the last move: 120 px give -30 dB. Press and
    // release add no report, hence two in all.
    sendMouse(handle, QEvent::MouseMove, 100 + distance, Qt::NoButton, Qt::LeftButton);
    sendMouse(handle, QEvent::MouseButtonRelease, 100 + distance, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(reported->count(), 2);
    QCOMPARE(reported->at(0).at(0).toInt(), -15);
    QCOMPARE(reported->at(1).at(0).toInt(), level);
    QCOMPARE(field->text(), shown);
}

void TstTotalVol::muteButton()
{
    panel->setTotalVolDb(-20);
    QPushButton *mute = panel->muteButton();
    QTest::mouseClick(mute, Qt::LeftButton);
    QTest::mouseClick(mute, Qt::LeftButton);
    QCOMPARE(muted->count(), 2);
    QCOMPARE(muted->at(0).at(0).toBool(), true);
    QCOMPARE(muted->at(1).at(0).toBool(), false);
    QVERIFY(reported->isEmpty());
    QCOMPARE(field->text(), QStringLiteral("-20dB"));

    // Setting the button from code changes its state but must not emit, so the count stays at the
    // two clicks.
    panel->setMuteButtonChecked(true);
    QVERIFY(mute->isChecked());
    QCOMPARE(muted->count(), 2);
}

void TstTotalVol::titleFollowsLanguage()
{
    QCOMPARE(panel->title()->text(), QStringLiteral("总音量"));
    QTranslator en;
    QVERIFY(en.load(QStringLiteral(":/language/korvex_en.qm")));
    QCoreApplication::installTranslator(&en);
    // Delivers the queued language change at once, as no event loop runs between these lines.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(panel->title()->text(), QStringLiteral("Master"));
    QCoreApplication::removeTranslator(&en);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(panel->title()->text(), QStringLiteral("总音量"));
}

void TstTotalVol::destroyingWithFocusedFieldReportsNothing()
{
    QApplication::setActiveWindow(panel.get());
    field->setFocus();
    QVERIFY(field->hasFocus());
    // Leaves an entry in the field that no Return has finished.
    field->setText("-33");
    // Destroying the panel takes the focus from the field, which must not pass for finishing the
    // entry and report -33. The spy outlives the panel here, so it can still be asked.
    panel.reset();
    QVERIFY(reported->isEmpty());
}

QTEST_MAIN(TstTotalVol)
#include "tst_totalvol.moc"
