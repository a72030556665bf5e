/*
 * Puts the output strips of ten models through the edits a user or the device can make, and checks
 * what each strip shows and what it sends. The level and delay tables name an action, which act()
 * performs on a fresh strip; spies are attached after the setup, so only the action is counted.
 * Two rules run through the tests: a user's entry is clamped and sent once, while setters carrying
 * device data change the display and send nothing. The strip is a member that cleanup() destroys
 * after each row.
 */
#include "../frame/modaldriver.h"
#include "appvar.h"
#include "ccchnbtn.h"
#include "ccchnvolslider.h"
#include "ccdelayunitbtn.h"
#include "ccmsgboxchnname.h"
#include "delayvalue.h"
#include "g9inputchn.h"
#include "outputmodels.h"
#include "testevents.h"

#include <cmath>
#include <memory>
#include <QLineEdit>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

// Level, delay, mute, phase, name and group display of the strips of all ten
// models, and the input settings' strip's name.
class TestStripEdit : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void level_data();
    void level();
    void offByLevelInAnyLanguage();
    void delay_data();
    void delay();
    void setters();
    void muteAndPhase();
    void groups_data();
    void groups();
    void names();
    void renameKeepsToTheField_data();
    void renameKeepsToTheField();
    void channelsClamped();

private:
    // Owned by the fixture, so that cleanup() frees it even when a failed QCOMPARE returns early.
    // The spies on it are locals of the tests and are gone by then.
    std::unique_ptr<OutputStrip> strip;
};

namespace {

void flatWheel(QWidget *target)
{
    // The 120 sits in the x part of the angle delta and y is 0, so code that reads vertical
    // movement must see none.
    QWheelEvent e(QPointF(2, 2), target->mapToGlobal(QPoint(2, 2)), QPoint(), QPoint(120, 0),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &e);
}

void focus(QWidget *edit)
{
    // A widget gets keyboard focus only in an active window, so the window is shown and waited for
    // before setFocus() can be checked.
    QWidget *w = edit->window();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    edit->setFocus();
    QVERIFY(edit->hasFocus());
}

// Does `action` with `text` on `edit` (the level or delay edit of `s`).
void act(OutputStrip *s, QLineEdit *edit, const QString &action, const QString &text)
{
    if (action == "type") {
        // setText() does not emit editingFinished; the emit stands in for Enter or for leaving the
        // field.
        edit->setText(text);
        emit edit->editingFinished();
    } else if (action == "leave") {
        // The field still holds the text the strip wrote itself, so a change here could only come
        // from reading back a rounded value.
        emit edit->editingFinished();
    } else if (action == "keyUp" || action == "keyDown") {
        QTest::keyClick(edit, action == "keyUp" ? Qt::Key_Up : Qt::Key_Down);
    } else if (action == "wheelUp" || action == "wheelDown") {
        focus(edit);
        sendWheel(edit, action == "wheelUp");
    } else if (action == "wheelUnfocused") {
        // Without focus on purpose: a wheel that merely passes over the field must not change its
        // value.
        sendWheel(edit, true);
    } else if (action == "wheelFlat") {
        focus(edit);
        flatWheel(edit);
    } else if (action == "sliderWheel") {
        focus(s->levelSlider());
        sendWheel(s->levelSlider(), false);
    } else if (action == "scale") {
        // `text` is the slider's position as a fraction of its travel from the top: 0.5 gives -30
        // dB, and 1 gives -60 dB, which is OFF.
        s->onScaleAdjusted(text.toDouble());
    } else if (action == "set") {
        s->setDelay(text.toInt());
    } else {
        // A misspelt action fails here instead of passing in rows that expect no change.
        QFAIL(qPrintable("unknown action " + action));
    }
}

} // namespace

void TestStripEdit::init()
{
    liveAppVar = AppVar();
}

void TestStripEdit::cleanup()
{
    strip.reset();
}

void TestStripEdit::level_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // A QVariant because 0.0, like other doubles, is a level that can be expected, so none of them
    // could mean "nothing".
    QTest::addColumn<QVariant>("sent"); // invalid: nothing sent

    const QVariant none;
    for (const OutputModel &m : outputModels()) {
        // modelRow() fills in the model column, so the rows below begin with `start`. The return
        // type is spelled out because a deduced one would drop the reference, and QTestData cannot
        // be copied.
        auto row = [&](const char *name) -> QTestData & { return modelRow(m, name); };
        // Levels run from -60 dB, shown as OFF, to 0 dB. An entry outside is pulled to the nearer
        // end: 5 becomes 0.
        row("typed 5 clamps") << -3.0 << "type"
                              << "5"
                              << "0.0dB" << QVariant(0.0);
        // The comma is taken as a decimal point and the unit is skipped; -6.46 then rounds to the
        // nearest tenth, -6.5.
        row("typed decimal comma") << -3.0 << "type"
                                   << "-6,46 dB"
                                   << "-6.5dB" << QVariant(-6.5);
        row("typed off text") << -3.0 << "type"
                              << "off"
                              << "OFF" << QVariant(-60.0);
        // The level held: nothing to send, to the channel or its group.
        row("typed the level held") << -3.0 << "type"
                                    << "-3"
                                    << "-3.0dB" << none;
        row("typed -75 is off") << 0.0 << "type"
                                << "-75"
                                << "OFF" << QVariant(-60.0);
        row("typed with unit") << -3.0 << "type"
                               << "-12.5dB"
                               << "-12.5dB" << QVariant(-12.5);
        row("typed hundredths round") << 0.0 << "type"
                                      << "-12.34"
                                      << "-12.3dB" << QVariant(-12.3);
        // A text that is no number is no entry.
        row("typed garbage") << -7.5 << "type"
                             << "loud"
                             << "-7.5dB" << none;
        row("left untouched") << -20.0 << "leave"
                              << ""
                              << "-20.0dB" << none;
        row("up from off") << -60.0 << "keyUp"
                           << ""
                           << "-59.9dB" << QVariant(-59.9);
        // Unlike typing the level already held, a step against either end of the range still
        // sends, with the level unchanged.
        row("down at off") << -60.0 << "keyDown"
                           << ""
                           << "OFF" << QVariant(-60.0);
        row("down at 0") << 0.0 << "keyDown"
                         << ""
                         << "-0.1dB" << QVariant(-0.1);
        row("up at 0") << 0.0 << "keyUp"
                       << ""
                       << "0.0dB" << QVariant(0.0);
        // In doubles -0.3 + 0.1 is -0.19999999999999998, which level() would reject with its exact
        // comparison. The step has to land on the double nearest to -0.2.
        row("tenths stay exact") << -0.3 << "keyUp"
                                 << ""
                                 << "-0.2dB" << QVariant(-0.2);
        row("wheel up") << -10.0 << "wheelUp"
                        << ""
                        << "-9.9dB" << QVariant(-9.9);
        row("wheel down") << -10.0 << "wheelDown"
                          << ""
                          << "-10.1dB" << QVariant(-10.1);
        row("wheel without focus") << -10.0 << "wheelUnfocused"
                                   << ""
                                   << "-10.0dB" << none;
        row("horizontal scroll") << -10.0 << "wheelFlat"
                                 << ""
                                 << "-10.0dB" << none;
        row("slider wheel") << -10.0 << "sliderWheel"
                            << ""
                            << "-10.1dB" << QVariant(-10.1);
        row("slider bottom") << 0.0 << "scale"
                             << "1"
                             << "OFF" << QVariant(-60.0);
        row("slider half") << 0.0 << "scale"
                           << "0.5"
                           << "-30.0dB" << QVariant(-30.0);
    }
}

void TestStripEdit::level()
{
    QFETCH(QString, model);
    QFETCH(double, start);
    QFETCH(QString, action);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QVariant, sent);

    strip.reset(outputModel(model).strip());
    strip->setChannel(3);
    strip->resize(140, 500);
    strip->setVolume(start);
    QSignalSpy usb(strip.get(), &OutputStrip::ChdBchangeForUsb);
    QSignalSpy slider(strip.get(), &OutputStrip::dBchange);
    act(strip.get(), strip->levelEdit(), action, text);

    QCOMPARE(strip->levelEdit()->text(), shown);
    if (!sent.isValid()) {
        QCOMPARE(usb.count(), 0);
        return;
    }
    QCOMPARE(usb.count(), 1);
    QCOMPARE(usb[0][0].toInt(), 3);
    // Exactly the tenth shown, so that the device word is the level shown.
    const double tenth = std::round(sent.toDouble() * 10) / 10;
    // Compared with == because QCOMPARE on doubles allows a small difference and would let an
    // inexact tenth pass. The message prints 17 digits so that such a difference can be seen.
    QVERIFY2(usb[0][1].toDouble() == tenth,
             qPrintable(QString::number(usb[0][1].toDouble(), 'g', 17)));
    QVERIFY(strip->level() == tenth);
    // The slider follows every level but its own drag.
    QCOMPARE(slider.count(), action == "scale" ? 0 : 1);
}

void TestStripEdit::offByLevelInAnyLanguage()
{
    const Language german(QStringLiteral("de"));
    QVERIFY(german.loaded);
    for (const OutputModel &m : outputModels()) {
        strip.reset(m.strip());
        // -80 is below the range and is held as -60, the level that counts as off.
        strip->setVolume(-80);
        QCOMPARE(strip->level(), -60.0);
        QCOMPARE(strip->levelEdit()->text(), QStringLiteral("AUS"));
        QSignalSpy usb(strip.get(), &OutputStrip::ChdBchangeForUsb);
        // The step has to start from the level held, since the field now reads AUS, which is
        // neither a number nor the untranslated OFF.
        QTest::keyClick(strip->levelEdit(), Qt::Key_Up);
        QCOMPARE(strip->levelEdit()->text(), QStringLiteral("-59.9dB"));
        // value() returns an empty default when no signal came, so that case fails the comparison
        // instead of indexing past the end.
        QCOMPARE(usb.value(0).value(1).toDouble(), -59.9);
    }
}

void TestStripEdit::delay_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("samples");
    QTest::addColumn<QString>("shown");
    // The new count minus the one held before: from 10 samples to 1 is -9. No real change can be
    // -9999, because the rows expect 100 ms, which is 4800 samples, to be cut to the model's
    // limit.
    QTest::addColumn<int>("delt"); // -9999: nothing sent

    for (const OutputModel &m : outputModels()) {
        const int maxd = m.profile->maxDelay;
        auto row = [&](const char *name) -> QTestData & { return modelRow(m, name); };
        // One millisecond is 48 samples. `start` and `samples` count samples whatever the unit;
        // only `text` and `shown` are in the unit.
        row("1 ms") << 0 << 0 << "type"
                    << "1" << 48 << "1.000" << 48;
        row("0.021 ms") << 0 << 10 << "type"
                        << "0.021" << 1 << "0.021" << -9;
        // A sample is about 0.708 cm, so 1 cm is about 1.41 samples, and 2 are expected. The field
        // then shows what 2 samples amount to, 1.417, and not the text typed.
        row("1 cm") << 1 << 0 << "type"
                    << "1" << 2 << "1.417" << 2;
        // At about 0.279 inch a sample, 1 inch is about 3.59 samples, taken as 4, which reads
        // 1.115.
        row("1 inch") << 2 << 0 << "type"
                      << "1" << 4 << "1.115" << 4;
        row("100 ms clamps") << 0 << 0 << "type"
                             << "100" << maxd << DelayValue::text(maxd, 0) << maxd;
        row("negative") << 0 << 20 << "type"
                        << "-3" << 0 << "0.000" << -20;
        // A text that is no number is no entry.
        row("abc") << 0 << 48 << "type"
                   << "abc" << 48 << "1.000" << -9999;
        row("decimal comma") << 0 << 0 << "type"
                             << "1,5" << 72 << "1.500" << 72;
        // 0.8 inch is 3 samples, shown 0.837, which would read back as 4:
        // the count is kept, and nothing sent.
        row("inch shown value kept") << 2 << 3 << "leave"
                                     << "" << 3 << "0.837" << -9999;
        row("cm shown value kept") << 1 << 48 << "leave"
                                   << "" << 48 << "34.000" << -9999;
        row("0.8 inch") << 2 << 0 << "type"
                        << "0.8" << 3 << "0.837" << 3;
        // A step against a limit still sends, with a change of 0.
        row("step up at limit") << 0 << maxd << "keyUp"
                                << "" << maxd << DelayValue::text(maxd, 0) << 0;
        row("step down at 0") << 0 << 0 << "keyDown"
                              << "" << 0 << "0.000" << 0;
        row("step up in cm") << 1 << 99 << "keyUp"
                             << "" << 100 << "70.833" << 1;
        row("wheel up") << 0 << 47 << "wheelUp"
                        << "" << 48 << "1.000" << 1;
        row("wheel without focus") << 0 << 47 << "wheelUnfocused"
                                   << "" << 47 << "0.979" << -9999;
        row("horizontal scroll") << 0 << 47 << "wheelFlat"
                                 << "" << 47 << "0.979" << -9999;
        // setDelay() applies the same limits as typing, but sends nothing.
        row("set beyond limit") << 0 << 0 << "set"
                                << "5000" << maxd << DelayValue::text(maxd, 0) << -9999;
        row("set negative") << 0 << 40 << "set"
                            << "-5" << 0 << "0.000" << -9999;
        // Typed and stepped values use the same factors: 1000 samples read
        // 708.333 cm and 278.871 inch both ways.
        if (maxd >= 1000) {
            row("cm typed at 1000") << 1 << 0 << "type"
                                    << "708.333" << 1000 << "708.333" << 1000;
            row("cm stepped to 1000") << 1 << 999 << "keyUp"
                                      << "" << 1000 << "708.333" << 1;
            row("inch stepped to 1000") << 2 << 999 << "keyUp"
                                        << "" << 1000 << "278.871" << 1;
            row("inch typed at 1000") << 2 << 0 << "type"
                                      << "278.871" << 1000 << "278.871" << 1000;
        }
    }
    // 12.5 ms is 600 samples, and R3Lite stops at 500: 500 / 48 = 10.417 ms.
    QTest::newRow("R3Lite 12.5 ms clamps") << "R3Lite" << 0 << 0 << "type"
                                           << "12.5" << 500 << "10.417" << 500;
    QTest::newRow("R3Lite set 600") << "R3Lite" << 0 << 0 << "set"
                                    << "600" << 500 << "10.417" << -9999;
    QTest::newRow("R3Lite step at 500") << "R3Lite" << 0 << 500 << "keyUp"
                                        << "" << 500 << "10.417" << 0;
}

void TestStripEdit::delay()
{
    QFETCH(QString, model);
    QFETCH(int, unit);
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(QString, text);
    QFETCH(int, samples);
    QFETCH(QString, shown);
    QFETCH(int, delt);

    strip.reset(outputModel(model).strip());
    strip->setChannel(1);
    strip->resize(140, 500);
    // The delay is set in samples, so the unit decides only how the field shows and reads it.
    strip->setUnit(unit);
    strip->setDelay(start);
    QSignalSpy usb(strip.get(), &OutputStrip::delayChangeForUsb);
    QLineEdit *edit = strip->delayEdit();
    act(strip.get(), edit, action, text);

    QCOMPARE(strip->delaySamples(), samples);
    QCOMPARE(edit->text(), shown);
    if (delt == -9999) {
        QCOMPARE(usb.count(), 0);
        return;
    }
    QCOMPARE(usb.count(), 1);
    QCOMPARE(usb[0][0].toInt(), 1);
    QCOMPARE(usb[0][1].toInt(), samples);
    QCOMPARE(usb[0][2].toInt(), delt);
    // A second pass through the field changes nothing, and sends nothing.
    emit edit->editingFinished();
    // This must hold although the shown text is rounded: 1.417 cm, for example, is slightly more
    // than the 2 samples it stands for.
    QCOMPARE(strip->delaySamples(), samples);
    QCOMPARE(usb.count(), 1);
}

void TestStripEdit::setters()
{
    // Data from the device sends nothing back.
    strip.reset(new R3chn);
    strip->setChannel(2);
    QSignalSpy level(strip.get(), &OutputStrip::ChdBchangeForUsb);
    QSignalSpy delay(strip.get(), &OutputStrip::delayChangeForUsb);
    strip->setVolume(12);
    QCOMPARE(strip->level(), 0.0);
    strip->setVolume(-200);
    QCOMPARE(strip->levelEdit()->text(), QStringLiteral("OFF"));
    // The sync setters name a channel and a strip follows only its own. This one is channel 2, so
    // the value for channel 3 leaves it at -60.
    strip->setDbSync(3, -5);
    QCOMPARE(strip->level(), -60.0);
    strip->setDbSync(2, -5);
    QCOMPARE(strip->level(), -5.0);
    strip->setDelaySync(1, 100);
    QCOMPARE(strip->delaySamples(), 0);
    // 700 samples exceed R3's limit of 600, and 600 / 48 = 12.5 ms.
    strip->setDelaySync(2, 700);
    QCOMPARE(strip->delaySamples(), 600);
    QCOMPARE(strip->delayEdit()->text(), QStringLiteral("12.500"));
    strip->setUnit(7); // not a unit: ignored
    QCOMPARE(strip->unit(), 0);
    strip->setUnit(2);
    QCOMPARE(strip->unitButton()->unit(), DelayInch);
    // Changing the unit keeps the 600 samples and only rewrites the text.
    QCOMPARE(strip->delayEdit()->text(), DelayValue::text(600, 2));
    QCOMPARE(level.count(), 0);
    QCOMPARE(delay.count(), 0);

    // The unit button's own click only reports; the panel sets every strip.
    QSignalSpy unit(strip.get(), &OutputStrip::unitChange);
    QTest::mouseClick(strip->unitButton(), Qt::LeftButton);
    QCOMPARE(unit.count(), 1);
    // From inch, which is unit 2, the button goes round to unit 0, milliseconds.
    QCOMPARE(unit[0][0].toInt(), 0);
}

void TestStripEdit::muteAndPhase()
{
    for (const OutputModel &m : outputModels()) {
        strip.reset(m.strip());
        strip->setChannel(4);
        QSignalSpy mute(strip.get(), &OutputStrip::muteChange);
        QSignalSpy phase(strip.get(), &OutputStrip::phaseChange);
        strip->muteButton()->click();
        // The arguments are the channel and the new state, 1 for on. value(0) yields an empty list
        // if nothing was sent, which fails the comparison.
        QCOMPARE(mute.value(0), QVariantList({4, 1}));
        QVERIFY(strip->muteButton()->styleSheet().contains("chn_mute_active"));
        strip->phaseButton()->click();
        QCOMPARE(phase.value(0), QVariantList({4, 1}));
        QCOMPARE(strip->phaseButton()->text(), QStringLiteral("反相"));
        // The font size depends on how the state was reached: phaseFontClicked after a click here,
        // phaseFontSet after setPhaseSync() below.
        QVERIFY(strip->phaseButton()->styleSheet().contains(
                QStringLiteral("background-color:%1;color:%2;font:%3px")
                        .arg(m.profile->phaseInvertedBack, m.profile->phaseInvertedText)
                        .arg(m.profile->phaseFontClicked)));

        // 0x0F sets bits 0 to 3 but not bit 4, so channel 4 has to come out unmuted while the
        // channels below it are muted.
        strip->setMuteFlags(0x0F);
        QVERIFY(!strip->muteButton()->isChecked());
        QVERIFY(strip->muteButton()->styleSheet().contains("chn_mute_default"));
        strip->setMuteSync(4, true);
        QVERIFY(strip->muteButton()->isChecked());
        strip->setPhaseFlags(0);
        QCOMPARE(strip->phaseButton()->text(), QStringLiteral("正相"));
        // Addressed to channel 3, so this strip, channel 4, must not react.
        strip->setPhaseSync(3, true);
        QVERIFY(!strip->phaseButton()->isChecked());
        strip->setPhaseSync(4, true);
        QVERIFY(strip->phaseButton()->isChecked());
        QVERIFY(strip->phaseButton()->styleSheet().contains(
                QStringLiteral("background-color:%1;color:%2;font:%3px")
                        .arg(m.profile->phaseInvertedBack, m.profile->phaseInvertedText)
                        .arg(m.profile->phaseFontSet)));
        // Still the one click each from the start: none of the setters reported back.
        QCOMPARE(mute.count(), 1);
        QCOMPARE(phase.count(), 1);
    }
}

void TestStripEdit::groups_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("group"); // delay group holding the strip's channel, 0 none
    QTest::addColumn<int>("also"); // a later group holding it too
    QTest::addColumn<bool>("bass");
    QTest::addColumn<QString>("colour");

    // The colour goes with the group's number and not with the model: group 10 is #FFB762 on F5,
    // G9Ace and V7 alike.
    QTest::newRow("R3 group 1") << "R3" << 1 << 0 << true << "#CFC401";
    QTest::newRow("R3 group 6") << "R3" << 6 << 0 << false << "#00BCC3";
    // R3 has six groups, so masks stored for groups 7 and 8 don't count, and the button gets
    // #999999, the colour for a channel in no group.
    QTest::newRow("R3 has no group 7") << "R3" << 7 << 8 << false << "#999999";
    QTest::newRow("G9 group 8") << "G9" << 8 << 0 << false << "#4943BD";
    QTest::newRow("G9 has no group 9") << "G9" << 9 << 10 << false << "#999999";
    QTest::newRow("F5 group 10") << "F5" << 10 << 0 << true << "#FFB762";
    QTest::newRow("ORBI59 group 12") << "ORBI59" << 12 << 0 << false << "#9CFF53";
    QTest::newRow("W47 group 16") << "W47" << 16 << 0 << true << "#948EFF";
    // The channel is in groups 3 and 5, and the lower number decides the colour.
    QTest::newRow("W47 first group wins") << "W47" << 3 << 5 << false << "#E70012";
    QTest::newRow("G9Ace group 10") << "G9Ace" << 10 << 0 << false << "#FFB762";
    QTest::newRow("G9Ace has no group 11") << "G9Ace" << 11 << 0 << false << "#999999";
    QTest::newRow("J35 group 14") << "J35" << 14 << 0 << true << "#5CF9FF";
    QTest::newRow("J35 has no group 15") << "J35" << 15 << 16 << false << "#999999";
    QTest::newRow("H2 group 12") << "H2" << 12 << 0 << false << "#9CFF53";
    QTest::newRow("H2 has no group 13") << "H2" << 13 << 0 << true << "#999999";
    QTest::newRow("V7 group 10") << "V7" << 10 << 0 << false << "#FFB762";
    QTest::newRow("V7 has no group 11") << "V7" << 11 << 0 << false << "#999999";
    QTest::newRow("R3Lite group 8") << "R3Lite" << 8 << 0 << true << "#4943BD";
    QTest::newRow("R3Lite has no group 9") << "R3Lite" << 9 << 0 << false << "#999999";
    QTest::newRow("no group") << "F5" << 0 << 0 << false << "#999999";
}

void TestStripEdit::groups()
{
    QFETCH(QString, model);
    QFETCH(int, group);
    QFETCH(int, also);
    QFETCH(bool, bass);
    QFETCH(QString, colour);

    strip.reset(outputModel(model).strip());
    strip->setChannel(5);
    GroupsRecord groups;
    // Channel 5 is bit 5, 0x20. The mask 0x21 holds it together with channel 0, while 0x11 holds
    // channels 0 and 4, so a strip that merely tested for a non-zero mask would fail.
    groups.setBassMask(bass ? 0x21 : 0x11);
    // `group` and `also` can be 0. Rows with `bass` false and `also` 0 pass only if
    // setDelayGroup(0, 0x20) leaves the bass mask alone, as 0x20 there would mark the channel as
    // bass.
    groups.setDelayGroup(group, 0x21);
    groups.setDelayGroup(also, 0x20);
    groups.setDelayGroup(2, 0x10); // another channel's group
    strip->setGroups(groups);
    QCOMPARE(strip->channelButton()->isBassChannel(), bass);
    QCOMPARE(strip->unitButton()->color().name(QColor::HexRgb).toUpper(), colour);
}

void TestStripEdit::names()
{
    strip.reset(new G9chn);
    strip->setChannel(0);
    QSignalSpy named(strip.get(), &OutputStrip::chNameEdit);
    // The button hands over its name; the strip sends the field's UTF-8.
    strip->channelButton()->setName(QStringLiteral("低音左声道"));
    emit strip->channelButton()->changeChnNameSig(QStringLiteral("低音左声道"));
    QCOMPARE(named.count(), 1);
    const QByteArray bytes = named[0][0].toByteArray();
    QCOMPARE(bytes.size(), AppVarLimits::ChannelNameSize);
    QCOMPARE(bytes, utf8Field(QStringLiteral("低音左声道"), AppVarLimits::ChannelNameSize));
    // Five characters of 3 bytes each make 15 bytes. Three fit the 10-byte field with 9, and the
    // fourth would need 12, so it is dropped whole and not cut in the middle.
    QCOMPARE(fieldText(bytes.constData(), bytes.size()), QStringLiteral("低音左"));
}

void TestStripEdit::renameKeepsToTheField_data()
{
    QTest::addColumn<QString>("model"); // empty: the input settings' strip
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // An output's field: 10 bytes of UTF-8.
    for (const OutputModel &m : outputModels())
        modelRow(m, "CJK cut before a character") << "低音左前门高"
                                                  << "低音左";
    modelRow(outputModel("G9"), "ten letters") << "Tweeter-LFX"
                                               << "Tweeter-LF";
    // Umlauts and ß take 2 bytes each: "Bühne-Fü" is exactly 10 bytes, and the ß would make it 12.
    modelRow(outputModel("W47"), "two-byte letters") << "Bühne-Füße"
                                                     << "Bühne-Fü";
    // An input's: the same ten bytes of UTF-8.
    QTest::newRow("input ten letters") << ""
                                       << "Tweeter-LFX"
                                       << "Tweeter-LF";
    QTest::newRow("input two-byte letters") << ""
                                            << "Bühne-Füße"
                                            << "Bühne-Fü";
    // 3 + 6 + 1 = 10 bytes up to the L, so the last character, 3 bytes more, is left out.
    QTest::newRow("input CJK") << ""
                               << "Sub低音L左"
                               << "Sub低音L";
}

// A rename through the box: the strip shows what it sends, whole, and the
// bytes it sends read back as that name.
void TestStripEdit::renameKeepsToTheField()
{
    QFETCH(QString, model);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    // Declared before `named`, so that the spy is destroyed before the input strip it watches. It
    // stays null when the strip under test is the member.
    std::unique_ptr<QWidget> owner;
    CCChnBtn *button = nullptr;
    std::unique_ptr<QSignalSpy> named;
    // Either branch ends with a button to double-click and a spy to read, so that the steps and
    // checks below are the same for inputs and outputs.
    if (model.isEmpty()) {
        auto *input = new G9InputChn;
        owner.reset(input);
        button = input->channelButton();
        named.reset(new QSignalSpy(input, &G9InputChn::chNameEdit));
    } else {
        strip.reset(outputModel(model).strip());
        strip->setChannel(0);
        button = strip->channelButton();
        named.reset(new QSignalSpy(strip.get(), &OutputStrip::chNameEdit));
    }
    // Set up before the double click, because the box has to be filled in and accepted while that
    // click is still being handled.
    whenModal<CCMsgBoxChnName>([&](CCMsgBoxChnName *box) {
        typeText(box->nameField(), typed);
        box->okButton()->click();
    });
    QTest::mouseDClick(button, Qt::LeftButton);

    QCOMPARE(button->name(), shown);
    QCOMPARE(named->count(), 1);
    const QByteArray bytes = named->at(0).at(0).toByteArray();
    const QByteArray field = fieldBytes(bytes.constData(), AppVarLimits::ChannelNameSize);
    QCOMPARE(QString::fromUtf8(field), shown);
}

void TestStripEdit::channelsClamped()
{
    strip.reset(new R3chn);
    // Channel numbers are held to 0 to 15: 40 becomes 15, and the active channel -3 becomes 0.
    strip->setChannel(40);
    QCOMPARE(strip->channel(), 15);
    strip->setActiveChannel(-3);
    QCOMPARE(strip->activeChannel(), 0);
    // Channel 15 is not one of R3's: the link button leaves the masks alone.
    QSignalSpy links(strip.get(), &OutputStrip::linkGroupChangeByUI);
    strip->linkButton()->click();
    // The click still reports once, but with default masks, and the button does not stay checked.
    QCOMPARE(links.count(), 1);
    QCOMPARE(links[0][1].value<LinkMasks>(), LinkMasks());
    QVERIFY(!strip->linkButton()->isChecked());
}

QTEST_MAIN(TestStripEdit)
#include "tst_stripedit.moc"
