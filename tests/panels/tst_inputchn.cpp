/*
 * Drives one input strip with keys, wheel, mouse and direct setter calls, and compares its texts,
 * signals, styles and geometry with fixed values. Qt Test runs the setup and teardown around each
 * test function and each data row, so no row sees the state another left behind. Both level
 * signals are logged as text into one shared list, which lets a single comparison check values,
 * channel and order; the button tests use signal spies instead. Setting the level from the program
 * also writes to that list, so a test has to clear it before checking what user input sends.
 */
#include "ccchnbtn.h"
#include "ccchnvolslider.h"
#include "g9inputchn.h"
#include "testevents.h"

#include <memory>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The input strip alone: how its level edit, slider, mute and phase buttons
// turn user input into signals, and how it lays itself out.
class TestInputChn : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void level_data();
    void level();
    void wheel();
    void arrowsLeaveTheEdit();
    void muteAndPhase();
    void flagsReadOwnBit_data();
    void flagsReadOwnBit();
    void selection();
    void layout();

private:
    std::unique_ptr<G9InputChn> strip;
    QStringList emitted; // "dB <level>" and "usb <ch> <level>", in order
};

void TestInputChn::init()
{
    // A new strip each time; the connections below belong to it and end when it is destroyed.
    strip.reset(new G9InputChn);
    // Channel 2 is the number expected in the signals, and its flag is bit 2, 0x4.
    strip->setChannelNo(2);
    // The rectangles and the frame pixel checked in layout() hold for this size only.
    strip->setFixedSize(80, 150);
    emitted.clear();
    connect(strip.get(), &G9InputChn::dBchange, this,
            [this](double dB) { emitted << QString("dB %1").arg(dB, 0, 'f', 2); });
    connect(strip.get(), &G9InputChn::ChdBchangeForUsb, this, [this](int ch, double dB) {
        emitted << QString("usb %1 %2").arg(ch).arg(dB, 0, 'f', 2);
    });
}

void TestInputChn::cleanup()
{
    strip.reset();
}

void TestInputChn::level_data()
{
    QTest::addColumn<double>("start"); // through setVolume
    QTest::addColumn<QString>("typed"); // committed with Return; empty: none
    QTest::addColumn<int>("key"); // then pressed in the edit; 0: none
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("sent");

    // -70 is limited to -60, the bottom of the range, which the edit shows as OFF while the
    // signals still carry -60.00.
    QTest::newRow("below the range")
            << -10.0 << "-70" << 0 << "OFF" << QStringList{"dB -60.00", "usb 2 -60.00"};
    QTest::newRow("above the range")
            << -10.0 << "5" << 0 << "0.0dB" << QStringList{"dB 0.00", "usb 2 0.00"};
    // A text that is no number is no entry: nothing is sent.
    QTest::newRow("letters show the level again")
            << -12.5 << "abc" << 0 << "-12.5dB" << QStringList{};
    QTest::newRow("NaN is no level") << -12.5 << "nan" << 0 << "-12.5dB" << QStringList{};
    // The comma is read as a point and the unit is dropped, then -6.46 is rounded to one decimal:
    // -6.5 is both shown and sent.
    QTest::newRow("decimal comma and unit")
            << -12.5 << "-6,46 dB" << 0 << "-6.5dB" << QStringList{"dB -6.50", "usb 2 -6.50"};
    QTest::newRow("typed off text")
            << -12.5 << "off" << 0 << "OFF" << QStringList{"dB -60.00", "usb 2 -60.00"};
    QTest::newRow("OFF, step up") << -60.0 << "" << int(Qt::Key_Up) << "-59.9dB"
                                  << QStringList{"dB -59.90", "usb 2 -59.90"};
    // A step at either end of the range changes nothing but still sends both signals.
    QTest::newRow("OFF, step down") << -60.0 << "" << int(Qt::Key_Down) << "OFF"
                                    << QStringList{"dB -60.00", "usb 2 -60.00"};
    QTest::newRow("0 dB, step up")
            << 0.0 << "" << int(Qt::Key_Up) << "0.0dB" << QStringList{"dB 0.00", "usb 2 0.00"};
    // -3.04 is shown as -3.0dB, and the step of 0.1 starts there: -3.10 is sent. A step from the
    // held value would send -3.14, although the text would look the same.
    QTest::newRow("step from the shown text") << -3.04 << "" << int(Qt::Key_Down) << "-3.1dB"
                                              << QStringList{"dB -3.10", "usb 2 -3.10"};
    // Return and the key each send their own pair, hence four entries.
    QTest::newRow("typed OFF, step up")
            << -6.0 << "-60" << int(Qt::Key_Up) << "-59.9dB"
            << QStringList{"dB -60.00", "usb 2 -60.00", "dB -59.90", "usb 2 -59.90"};
    // Return on what the program showed sends nothing.
    QTest::newRow("set to OFF, edit finished") << -60.0 << "OFF" << 0 << "OFF" << QStringList{};
}

void TestInputChn::level()
{
    QFETCH(double, start);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, shown);
    QFETCH(QStringList, sent);
    strip->setVolume(start);
    QCOMPARE(emitted, QStringList{QString("dB %1").arg(start, 0, 'f', 2)}); // the slider follows
    // Drops the entry setVolume() has just made, so that only what the keys send is compared with
    // the row.
    emitted.clear();
    QLineEdit *edit = strip->levelEdit();
    if (!typed.isEmpty()) {
        // With the old text selected, the first typed key replaces it instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    if (key)
        QTest::keyClick(edit, Qt::Key(key));
    QCOMPARE(edit->text(), shown);
    QCOMPARE(emitted, sent);
    // A step leaves the whole text selected, so a value typed next replaces it.
    if (key)
        QCOMPARE(edit->selectedText(), shown);
}

void TestInputChn::wheel()
{
    strip->setVolume(-20.0);
    emitted.clear();
    sendWheel(strip->levelEdit(), true);
    QCOMPARE(strip->levelEdit()->text(), QString("-20.0dB")); // no focus: nothing
    QVERIFY(emitted.isEmpty());
    sendWheel(strip->levelSlider(), true);
    QCOMPARE(strip->levelEdit()->text(), QString("-20.0dB")); // no focus: nothing
    QVERIFY(emitted.isEmpty());
    // A widget gets the keyboard focus only in an active window, so the strip has to be shown and
    // activated before setFocus() can count.
    strip->window()->show();
    strip->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(strip->window()));
    strip->levelSlider()->setFocus();
    sendWheel(strip->levelSlider(), true);
    QCOMPARE(strip->levelEdit()->text(), QString("-19.9dB"));
    QCOMPARE(emitted, (QStringList{"dB -19.90", "usb 2 -19.90"}));

    // the slider reports a position: only the device signal, OFF at the bottom
    emitted.clear();
    // Emitted by hand in the slider's place. Positions count from the top: 1.0 is the bottom, -60
    // dB, and 0.0 is 0 dB.
    emit strip->levelSlider()->scaleAdjusted(1.0);
    QCOMPARE(strip->levelEdit()->text(), QString("OFF"));
    emit strip->levelSlider()->scaleAdjusted(0.0);
    QCOMPARE(strip->levelEdit()->text(), QString("0.0dB")); // not "-0.0dB"
    QCOMPARE(emitted, (QStringList{"usb 2 -60.00", "usb 2 0.00"}));
}

void TestInputChn::arrowsLeaveTheEdit()
{
    QLineEdit *edit = strip->levelEdit();
    strip->setVolume(-12.5);
    edit->setCursorPosition(2);
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Right);
    QCOMPARE(edit->cursorPosition(), 2);
    QCOMPARE(edit->text(), QString("-12.5dB"));
    // a decimal comma is typed as a point
    edit->clear();
    // The text is compared before Return, so the comma has to change while typing, not when the
    // entry is finished.
    QTest::keyClicks(edit, "-3,5");
    QCOMPARE(edit->text(), QString("-3.5"));
    // Removes the -12.50 that setVolume() logged above.
    emitted.clear();
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(emitted, (QStringList{"dB -3.50", "usb 2 -3.50"}));
}

void TestInputChn::muteAndPhase()
{
    QSignalSpy mute(strip.get(), &G9InputChn::muteChange);
    QSignalSpy phase(strip.get(), &G9InputChn::phaseChange);
    QPushButton *m = strip->muteButton();
    QPushButton *p = strip->phaseButton();
    QCOMPARE(p->text(), QString("正相"));
    QVERIFY(p->styleSheet().contains("font:11px"));

    QTest::mouseClick(m, Qt::LeftButton);
    QTest::mouseClick(p, Qt::LeftButton);
    QCOMPARE(mute.size(), 1);
    // The arguments are the channel and the new state, 1 for on and 0 for off.
    QCOMPARE(mute[0], (QList<QVariant>{2, 1}));
    QVERIFY(m->styleSheet().contains("chn_mute_active.png"));
    QCOMPARE(phase[0], (QList<QVariant>{2, 1}));
    QCOMPARE(p->text(), QString("反相"));
    QVERIFY(p->styleSheet().contains("color:#0060FF;font:10px"));
    QVERIFY(p->styleSheet().endsWith('\n'));

    QTest::mouseClick(m, Qt::LeftButton);
    QTest::mouseClick(p, Qt::LeftButton);
    QCOMPARE(mute[1], (QList<QVariant>{2, 0}));
    QVERIFY(m->styleSheet().contains("chn_mute_default.png"));
    QCOMPARE(phase[1], (QList<QVariant>{2, 0}));
    QCOMPARE(p->text(), QString("正相"));
}

void TestInputChn::flagsReadOwnBit_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("on");
    QTest::newRow("own bit") << 0x4 << true;
    // 0x7FFB is 0x7FFF without 0x4: bits 0 to 14 except the strip's own.
    QTest::newRow("other bits only") << 0x7FFB << false;
    QTest::newRow("all bits") << -1 << true;
}

void TestInputChn::flagsReadOwnBit()
{
    QFETCH(int, flags);
    QFETCH(bool, on);
    QSignalSpy mute(strip.get(), &G9InputChn::muteChange);
    QSignalSpy phase(strip.get(), &G9InputChn::phaseChange);
    strip->setMuteFlags(flags);
    strip->setPhaseFlags(flags);
    QCOMPARE(strip->muteButton()->isChecked(), on);
    QCOMPARE(strip->phaseButton()->isChecked(), on);
    QCOMPARE(strip->phaseButton()->text(), QString(on ? "反相" : "正相"));
    // The 11px font stays even when the flag turns the phase on, whereas a click that does so
    // gives 10px.
    QVERIFY(strip->phaseButton()->styleSheet().contains("font:11px"));
    // Loading flags changes the buttons without reporting it as user input.
    QCOMPARE(mute.size() + phase.size(), 0);
}

void TestInputChn::selection()
{
    QSignalSpy active(strip.get(), &G9InputChn::channelChangeActive);
    QSignalSpy off(strip.get(), &G9InputChn::chnBtnDisActive);
    // The press alone selects the strip; no release is sent.
    QTest::mousePress(strip->channelButton(), Qt::LeftButton);
    QCOMPARE(active.size(), 1);
    QCOMPARE(active[0].at(0).toInt(), 2);
    QVERIFY(strip->isSelected() && strip->channelButton()->isChecked());
    strip->onOtherChnActive(2); // the strip's own number: stays selected
    QVERIFY(strip->isSelected());
    QCOMPARE(off.size(), 0);
    strip->onOtherChnActive(0);
    QVERIFY(!strip->isSelected() && !strip->channelButton()->isChecked());
    QCOMPARE(off.size(), 1);

    // a rename is relayed as the name's UTF-8 field, as an output's is
    QSignalSpy names(strip.get(), &G9InputChn::chNameEdit);
    strip->setName(QStringLiteral("Mic低"));
    emit strip->channelButton()->changeChnNameSig(QStringLiteral("Mic低"));
    QCOMPARE(names.size(), 1);
    // Ten bytes: three for "Mic", three for the Chinese character and four zeros as padding. The
    // length is given because the constructor would otherwise stop at the first zero.
    QCOMPARE(names[0].at(0).toByteArray(), QByteArray("Mic\xE4\xBD\x8E\0\0\0\0", 10));
}

void TestInputChn::layout()
{
    strip->setChannelActive();
    // The geometry is only valid after this call, so it has to come before the comparisons.
    const QImage shot = strip->grab().toImage(); // paints, and so lays out
    // From top to bottom, gaps of 3 pixels: the button ends at 20 and the edit starts at 23, ends
    // at 39, and the slider starts at 42.
    QCOMPARE(strip->channelButton()->geometry(), QRect(0, 0, 80, 20));
    QCOMPARE(strip->levelEdit()->geometry(), QRect(8, 23, 64, 16));
    QCOMPARE(strip->levelSlider()->geometry(), QRect(8, 42, 64, 84));
    QCOMPARE(strip->muteButton()->geometry(), QRect(8, 129, 21, 16));
    QCOMPARE(strip->phaseButton()->geometry(), QRect(31, 129, 42, 16));
    // the selected strip's frame is orange
    QCOMPARE(shot.pixel(40, 149) & 0xFFFFFF, 0xFF5A00u);
}

// Creates the QApplication the widgets need. The moc output is included after it because the
// Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestInputChn)
#include "tst_inputchn.moc"
