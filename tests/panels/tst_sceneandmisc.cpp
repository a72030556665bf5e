/*
 * Clicks through a panel of five buttons and drives the real dialogs they open. A test picks the
 * global model, builds a panel, feeds it device data through its slots, and then clicks. Since a
 * modal dialog blocks inside click(), clickThrough works it from a timer running in the dialog's
 * own event loop. The outcome is read from signal spies and from the panel's stored record,
 * compared as seventeen words: the bass mask, then delay groups 1 to 16. The model and liveAppVar
 * are shared globals, so init() resets them first.
 */
#include "appvar.h"
#include "ccmixinputvolslider.h"
#include "ccsceneandmiscpanel.h"
#include "delayunit.h"
#include "delayvalue.h"
#include "modelflags.h"
#include "tst_dialogcases.h"

#include <atomic>
#include <cstring>
#include <functional>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

using IntList = QList<int>;

namespace {

// Clicks `button` and hands the modal dialog it opens to `action`, which must
// end it.  Returns the dialog's class, empty when the click opened none.
QString clickThrough(QPushButton *button, const std::function<void(QDialog *)> &action)
{
    QString opened;
    // An interval of 0 makes the timer fire whenever the event loop is idle, which includes the
    // nested loop a modal dialog runs inside click().
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // A tick may come before the dialog is up; it does nothing then, and the next tick looks
        // again.
        if (!d || !d->isVisible())
            return;
        // Stopped before `action` runs: an action that spins the event loop would otherwise let
        // the timer fire again and act on the same dialog twice.
        poll.stop();
        opened = d->metaObject()->className();
        action(d);
    });
    poll.start();
    // Returns only when the dialog has ended, or at once when none opens, as with a disabled
    // button, whose click() does nothing.
    button->click();
    poll.stop();
    return opened;
}

void closeByTitleBar(QDialog *d)
{
    // The cast is unchecked, so this may be used only on dialogs derived from CCPopupFrameless.
    static_cast<CCPopupFrameless *>(d)->onCloseSlot();
}

QByteArray deviceForm(const IntList &words)
{
    // Word 0 is the bass mask and word n is delay group n; bit 0 stands for CH1. {0x3, 0x1} thus
    // means bass on CH1 and CH2, and CH1 in group 1. Words past the list stay as a new record has
    // them, and a list must not exceed seventeen words.
    GroupsRecord r;
    for (int i = 0; i < words.size(); ++i)
        r[i] = words[i];
    return r.toDeviceBytes();
}

IntList record(const GroupsRecord &r)
{
    return IntList(r.masks.begin(), r.masks.end());
}

IntList delays(const QList<QVariant> &args)
{
    IntList out;
    for (int i = 1; i < args.size(); ++i)
        out << args[i].toInt();
    return out;
}

} // namespace

// The window's button row: which dialog each button opens for each model, and
// how the dialogs' results become the row's signals.
class TestSceneAndMisc : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void layout();
    void retranslates();
    void dispatch_data();
    void dispatch();
    void inputSettingsOnEveryModel();
    void bassAccepted();
    void bassClosed();
    void delayGroupsAccepted();
    void delayGroupsClosed();
    void calculatorResults();
    void calculatorHandsUnitCaption();
    void inputVolumes();
    void storedValues();
    void groupsReachOtherThreadAsCopy();
};

void TestSceneAndMisc::initTestCase()
{
    // The type has to be registered before a queued connection can carry it to another thread.
    qRegisterMetaType<GroupsRecord>();
}

void TestSceneAndMisc::init()
{
    // QtTest calls this before each test function and each data row, so the mixer values that
    // inputVolumes() writes don't reach another test.
    std::memset(&liveAppVar, 0, sizeof liveAppVar);
    selectedModel = Model::F5;
}

void TestSceneAndMisc::layout()
{
    CCSceneAndMiscPanel panel;
    panel.resize(400, 120);
    // Rendering to a pixmap makes Qt deliver the pending resize and lay out the buttons, so their
    // geometry can be read without showing the window.
    panel.grab();
    QCOMPARE(panel.inputViewButton()->geometry(), QRect(0, 5, 395, 29));
    // The two columns stand 3 px apart.
    QCOMPARE(panel.delayCalButton()->geometry(), QRect(0, 81, 196, 29));
    // 199 is the left column's 196 plus the gap of 3. The right edge is 199 + 196 = 395, which
    // leaves 5 px of the panel's 400.
    QCOMPARE(panel.delayGroupButton()->geometry(), QRect(199, 81, 196, 29));
    QCOMPARE(panel.mixVolButton()->geometry(), QRect(0, 43, 196, 29));
    QCOMPARE(panel.bassButton()->geometry(), QRect(199, 43, 196, 29));
    // Taller panels keep 35 px buttons.
    panel.resize(300, 300);
    panel.grab();
    QCOMPARE(panel.inputViewButton()->geometry(), QRect(0, 32, 295, 35));
}

void TestSceneAndMisc::retranslates()
{
    CCSceneAndMiscPanel panel;
    QCOMPARE(panel.inputViewButton()->text(), QString("输入设置"));
    QCOMPARE(panel.mixVolButton()->text(), QString("输入音量"));
    QCOMPARE(panel.bassButton()->text(), QString("超低音设置"));
    QCOMPARE(panel.delayCalButton()->text(), QString("延时计算"));
    QCOMPARE(panel.delayGroupButton()->text(), QString("延时分组"));
    QTranslator en;
    QVERIFY(en.load(":/language/korvex_en.qm"));
    QCoreApplication::installTranslator(&en);
    QCoreApplication::processEvents(); // delivers the language change
    QCOMPARE(panel.inputViewButton()->text(), QString("Input Settings"));
    QCOMPARE(panel.mixVolButton()->text(), QString("Input Volume"));
    QCOMPARE(panel.bassButton()->text(), QString("Subwoofer"));
    QCOMPARE(panel.delayCalButton()->text(), QString("Delay Calc."));
    QCOMPARE(panel.delayGroupButton()->text(), QString("Delay Groups"));
    QCoreApplication::removeTranslator(&en);
    QCoreApplication::processEvents();
    QCOMPARE(panel.delayGroupButton()->text(), QString("延时分组"));
}

void TestSceneAndMisc::dispatch_data()
{
    QTest::addColumn<uint>("model");
    // In the order in which dispatch() lists its buttons, so entry b belongs to button b. An empty
    // entry means that the model has no such dialog.
    QTest::addColumn<QStringList>("dialogs"); // input volume, subwoofer, calculator, groups

    QTest::newRow("R3") << uint(Model::R3)
                        << QStringList{"R3InputVol", "R3BassSetting", "R3DelayCalculator",
                                       "R3DelayGroup"};
    const QStringList g9{"G9InputVol", "G9BassSetting", "G9DelayCalculator", "G9DelayGroup"};
    QTest::newRow("R3+") << uint(Model::R3Plus) << g9;
    QTest::newRow("G9") << uint(Model::G9) << g9;
    QTest::newRow("QLX71") << uint(Model::QLX71) << g9;
    QTest::newRow("F5") << uint(Model::F5)
                        << QStringList{"F5InputVol", "F5BassSetting", "F5DelayCalculator",
                                       "F5DelayGroup"};
    // Only the input volume dialog is G9Ace's own; the other three are F5's.
    QTest::newRow("G9Ace") << uint(Model::G9Ace)
                           << QStringList{"G9Ainputvol", "F5BassSetting", "F5DelayCalculator",
                                          "F5DelayGroup"};
    QTest::newRow("ORBI59") << uint(Model::ORBI59)
                            << QStringList{"Orbi59InputVol", "Orbi59BassSetting",
                                           "Orbi59DelayCalculator", "Orbi59DelayGroup"};
    QTest::newRow("W47") << uint(Model::W47)
                         << QStringList{"W47InputVol", "W47BassSetting", "W47DelayCalculator",
                                        "W47DelayGroup"};
    QTest::newRow("J35") << uint(Model::J35)
                         << QStringList{"J35InputVol", "J35BassSetting", "J35DelayCalculator",
                                        "J35DelayGroup"};
    QTest::newRow("H2") << uint(Model::H2)
                        << QStringList{"H2InputVol", "H2BassSetting", "H2DelayCalculator",
                                       "H2DelayGroup"};
    QTest::newRow("V7") << uint(Model::V7)
                        << QStringList{"V7InputVol", "V7BassSetting", "V7DelayCalculator",
                                       "V7DelayGroup"};
    QTest::newRow("R3Lite") << uint(Model::R3Lite) << QStringList{"", "", "", ""};
}

// Each button opens its model's dialog; closing it leaves the row as it was.
void TestSceneAndMisc::dispatch()
{
    QFETCH(uint, model);
    QFETCH(QStringList, dialogs);

    selectedModel = model;
    CCSceneAndMiscPanel panel;
    // A record that isn't all zeros, so that a dialog writing back an empty one shows up against
    // `before`.
    panel.onEnvBassDelayGroup(deviceForm({0x3, 0x1}));
    const GroupsRecord before = panel.groups();
    QSignalSpy groups(&panel, &CCSceneAndMiscPanel::groupsChange);
    QSignalSpy delays(&panel, &CCSceneAndMiscPanel::delayCalResults);
    QSignalSpy volumes(&panel, &CCSceneAndMiscPanel::inputVolForUsb);
    const QList<QPushButton *> buttons{panel.mixVolButton(), panel.bassButton(),
                                       panel.delayCalButton(), panel.delayGroupButton()};
    for (int b = 0; b < buttons.size(); ++b) {
        // A button with no dialog for the model is there, shown unavailable.
        QCOMPARE(buttons[b]->isEnabled(), !dialogs[b].isEmpty());
        // Clicking a disabled button opens nothing, so the empty string returned equals the empty
        // entry.
        QCOMPARE(clickThrough(buttons[b], closeByTitleBar), dialogs[b]);
    }
    QVERIFY(panel.inputViewButton()->isEnabled());
    QCOMPARE(groups.count(), 0);
    QCOMPARE(delays.count(), 0);
    QCOMPARE(volumes.count(), 0);
    QCOMPARE(panel.groups(), before);
    // Every dialog went with its click.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<QDialog *>(w), w->metaObject()->className());
}

void TestSceneAndMisc::inputSettingsOnEveryModel()
{
    for (const Select model : {Model::R3, Model::W47, Model::R3Lite}) {
        selectedModel = model;
        CCSceneAndMiscPanel panel;
        QSignalSpy spy(&panel, &CCSceneAndMiscPanel::showInputDetail);
        // The empty result shows that this button opens no modal dialog; it emits showInputDetail,
        // even on R3Lite, where the other four are disabled.
        QCOMPARE(clickThrough(panel.inputViewButton(), closeByTitleBar), QString());
        QCOMPARE(spy.count(), 1);
    }
}

void TestSceneAndMisc::bassAccepted()
{
    CCSceneAndMiscPanel panel;
    panel.onEnvBassDelayGroup(
            deviceForm({0x8, 0x3, 0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x4000, 0x1234}));
    QSignalSpy spy(&panel, &CCSceneAndMiscPanel::groupsChange);
    clickThrough(panel.bassButton(), [](QDialog *d) {
        auto *bass = static_cast<BassDialog *>(d);
        // The buttons start from the stored mask 0x8, which is CH4. Clicking it clears bit 3, then
        // CH1 and CH3 set bits 0 and 2: 0x1 + 0x4 = 0x5.
        bass->channelButtons()[3]->click(); // CH4 off
        bass->channelButtons()[0]->click();
        bass->channelButtons()[2]->click();
        bass->okButton()->click();
    });
    QCOMPARE(spy.count(), 1);
    const IntList expected{0x5, 0x3, 0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x4000, 0x1234};
    QCOMPARE(record(spy.at(0).at(0).value<GroupsRecord>()), expected);
    QCOMPARE(record(panel.groups()), expected);
}

void TestSceneAndMisc::bassClosed()
{
    CCSceneAndMiscPanel panel;
    panel.onEnvBassDelayGroup(deviceForm({0x1}));
    QSignalSpy spy(&panel, &CCSceneAndMiscPanel::groupsChange);
    // The unary plus turns the lambda into a plain function pointer, so that both entries have one
    // type and the list can be deduced.
    for (auto end : {closeByTitleBar, +[](QDialog *d) { QTest::keyClick(d, Qt::Key_Escape); }}) {
        clickThrough(panel.bassButton(), [end](QDialog *d) {
            static_cast<BassDialog *>(d)->channelButtons()[1]->click();
            end(d);
        });
    }
    // Each pass switched CH2 on in the dialog. Had either been taken over, the mask would now be
    // 0x3.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(panel.groups().bassMask(), 0x1);
}

// J35 has fourteen groups: the last two come back as the row stored them.
void TestSceneAndMisc::delayGroupsAccepted()
{
    selectedModel = Model::J35;
    CCSceneAndMiscPanel panel;
    panel.onEnvBassDelayGroup(
            deviceForm({0x9, 0x3, 0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x8000, 0x4000, 0x1234}));
    QSignalSpy spy(&panel, &CCSceneAndMiscPanel::groupsChange);
    clickThrough(panel.delayGroupButton(), [](QDialog *d) {
        auto *groups = static_cast<DelayGroupDialog *>(d);
        // Row 1 is group 2, whose mask 0xC has bits 2 and 3 set.
        QCOMPARE(groups->rows()[1]->text(), QString("CH3,CH4"));
        // Selects group 3, so the channel clicks that follow go to it: CH5 and CH7 are bits 4 and
        // 6, and 0x10 + 0x40 = 0x50.
        groups->rows()[2]->click();
        groups->channelButtons()[4]->click();
        groups->channelButtons()[6]->click();
        groups->saveButton()->click();
    });
    QCOMPARE(spy.count(), 1);
    // Group 14's bit of CH16 lies past J35's channels and goes.
    const IntList expected{0x9, 0x3, 0xC, 0x50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x4000, 0x1234};
    QCOMPARE(record(spy.at(0).at(0).value<GroupsRecord>()), expected);
    QCOMPARE(record(panel.groups()), expected);
}

void TestSceneAndMisc::delayGroupsClosed()
{
    selectedModel = Model::R3;
    CCSceneAndMiscPanel panel;
    panel.onEnvBassDelayGroup(deviceForm({0, 0x3}));
    QSignalSpy spy(&panel, &CCSceneAndMiscPanel::groupsChange);
    clickThrough(panel.delayGroupButton(), [](QDialog *d) {
        auto *groups = static_cast<DelayGroupDialog *>(d);
        // Empties group 1 in the dialog only; the panel keeps 0x3 because the dialog is closed
        // without saving.
        groups->deleteButtons()[0]->click();
        QTest::keyClick(groups->saveButton(), Qt::Key_Return); // never ends the dialog
        QVERIFY(groups->isVisible());
        closeByTitleBar(d);
    });
    QCOMPARE(spy.count(), 0);
    QCOMPARE(panel.groups().delayGroup(1), 0x3);
}

// Every calculate and reset reaches the row while the calculator is open, in
// sixteen delays; the unit is the one the dialog shows.
void TestSceneAndMisc::calculatorResults()
{
    selectedModel = Model::R3;
    CCSceneAndMiscPanel panel;
    panel.onUnitChange(DelayCm);
    QSignalSpy spy(&panel, &CCSceneAndMiscPanel::delayCalResults);
    int unit = -1;
    clickThrough(panel.delayCalButton(), [&unit](QDialog *d) {
        auto *calc = static_cast<DelayCalcDialog *>(d);
        unit = calc->unit();
        for (int k : {0, 1}) {
            // setText() does not emit editingFinished, so the signal is sent by hand. The two
            // texts are the distances for 48 and 96 samples in centimetres.
            calc->distanceFields()[k]->setText(DelayValue::text(48 * (k + 1), DelayCm));
            emit calc->distanceFields()[k]->editingFinished();
        }
        calc->calculateButton()->click();
        calc->resetButton()->click();
        closeByTitleBar(d);
    });
    QCOMPARE(unit, int(DelayCm));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).size(), 17);
    QCOMPARE(spy.at(0).at(0).toInt(), int(DelayCm));
    // Each delay makes up the difference to the longest distance: 96 - 48 = 48 for the first
    // field, 96 - 96 = 0 for the second, and 96 - 0 = 96 for the four left alone. The ten entries
    // after those six stay zero.
    QCOMPARE(delays(spy.at(0)), (IntList{48, 0, 96, 96, 96, 96, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(spy.at(1).at(0).toInt(), int(DelayCm));
    QCOMPARE(delays(spy.at(1)), IntList(QVector<int>(16, 0).toList()));
}

void TestSceneAndMisc::calculatorHandsUnitCaption()
{
    selectedModel = Model::J35;
    CCSceneAndMiscPanel panel;
    const QStringList captions{"单位:毫秒", "单位:厘米", "单位:英寸"};
    for (int u = 0; u < 3; ++u) {
        panel.onUnitChange(u);
        QString caption;
        clickThrough(panel.delayCalButton(), [&caption](QDialog *d) {
            caption = static_cast<DelayCalcDialog *>(d)->unitLabel()->text();
            closeByTitleBar(d);
        });
        QCOMPARE(caption, captions[u]);
    }
}

void TestSceneAndMisc::inputVolumes()
{
    selectedModel = Model::J35;
    // Switches input 11 on for output 2 and sets its volume to 12. The value is stored without its
    // sign, so the dialog shows -12.
    liveAppVar.out[2].mixerSwitches = 1u << 11;
    liveAppVar.out[2].mixerVolumes[11] = 12;
    CCSceneAndMiscPanel panel;
    panel.onMusicSrcChange(1);
    QSignalSpy spy(&panel, &CCSceneAndMiscPanel::inputVolForUsb);
    QString shown;
    clickThrough(panel.mixVolButton(), [&shown](QDialog *d) {
        auto *vol = static_cast<InputVolDialog *>(d);
        QCOMPARE(vol->musicSource(), 1);
        CCMixInputVolSlider *s = vol->slider(2, 11);
        shown = s->levelField()->text();
        s->levelField()->setText("-20");
        emit s->levelField()->editingFinished();
        closeByTitleBar(d);
    });
    QCOMPARE(shown, QString("-12"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0), (QVariantList{2, 11, -20}));
    // The entry of -20 is only reported through the signal; neither the dialog nor the panel
    // writes it to liveAppVar.
    QCOMPARE(int(liveAppVar.out[2].mixerVolumes[11]), 12);
}

void TestSceneAndMisc::storedValues()
{
    CCSceneAndMiscPanel panel;
    QCOMPARE(record(panel.groups()), IntList(QVector<int>(17, 0).toList()));
    QByteArray bytes = deviceForm({});
    // Words arrive high byte first: 0x12, 0x34 is a bass mask of 0x1234, and byte 33 is the low
    // byte of word 16, the last group.
    bytes[0] = 0x12;
    bytes[1] = 0x34;
    bytes[33] = 0x01;
    panel.onEnvBassDelayGroup(bytes);
    QCOMPARE(panel.groups().bassMask(), 0x1234);
    QCOMPARE(panel.groups().delayGroup(16), 0x1);
    // A short record from the device is dropped, not half taken.
    panel.onEnvBassDelayGroup(QByteArray(10, '\0'));
    QCOMPARE(panel.groups().bassMask(), 0x1234);

    panel.onSetSceneName(0, "Live");
    panel.onSetSceneName(6, "Six");
    // Names are kept for scenes 0 to 6. Indexes 7 and -1 are ignored, and asking for scene 7 gives
    // an empty name.
    panel.onSetSceneName(7, "Seven");
    panel.onSetSceneName(-1, "None");
    QCOMPARE(panel.sceneName(0), QString("Live"));
    QCOMPARE(panel.sceneName(6), QString("Six"));
    QCOMPARE(panel.sceneName(7), QString());

    panel.onUnitChange(2);
    panel.onMusicSrcChange(3);
    QCOMPARE(panel.unit(), 2);
    QCOMPARE(panel.musicSource(), 3);
}

// A receiver on the worker's thread gets the record as it was when emitted.
void TestSceneAndMisc::groupsReachOtherThreadAsCopy()
{
    CCSceneAndMiscPanel panel;
    QThread worker;
    QObject receiver;
    receiver.moveToThread(&worker);
    GroupsRecord received;
    // Atomic because the worker's thread sets it while this one polls it; it is set after the
    // record, so seeing it true means the record is complete.
    std::atomic<bool> arrived{false};
    connect(
            &panel, &CCSceneAndMiscPanel::groupsChange, &receiver,
            [&](const GroupsRecord &r) {
                received = r;
                arrived = true;
            },
            Qt::QueuedConnection);
    worker.start();
    clickThrough(panel.bassButton(), [](QDialog *d) {
        auto *bass = static_cast<BassDialog *>(d);
        bass->channelButtons()[9]->click();
        bass->okButton()->click();
    });
    // Overwrites the panel's record after button 9 has sent bit 9, 0x200. Whether or not the
    // worker has run its slot by now, it must get 0x200 and not 0x7.
    panel.onEnvBassDelayGroup(deviceForm({0x7}));
    QTRY_VERIFY(arrived);
    worker.quit();
    // The thread has to finish before the locals go out of scope, as destroying a running QThread
    // aborts the program.
    worker.wait();
    QCOMPARE(received.bassMask(), 0x200);
}

QTEST_MAIN(TestSceneAndMisc)
#include "tst_sceneandmisc.moc"
