#include "apptranslator.h"
#include "appvar.h"
#include "ccabout.h"
#include "ccfactorygoingbox.h"
#include "ccframeless.h"
#include "ccg9config.h"
#include "cctitlebar.h"
#include "devicegate.h"
#include "deviceinfo.h"
#include "filedialogfixture.h"
#include "linkharness.h"
#include "modaldriver.h"
#include "modelflags.h"
#include "namedchild.h"
#include "protocol.h"
#include "settingsstore.h"

#include <algorithm>
#include <cstring>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// The settings dialog on its own: entry rules of its fields, the records it
// builds, the language switch, factory reset, about and the firmware check.
class TstG9Config : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void dbEntry_data();
    void dbEntry();
    void dbStep_data();
    void dbStep();
    void powerAndMute_data();
    void powerAndMute();
    void language_data();
    void language();
    void openingKeepsLanguage();
    void factoryReset_data();
    void factoryReset();
    void factoryResetWaitsForTheDevice_data();
    void factoryResetWaitsForTheDevice();
    void linkedWhileOpenShowsTheDevice_data();
    void linkedWhileOpenShowsTheDevice();
    void aboutShowsFirmwareVersion();
    void firmwareImage_data();
    void firmwareImage();
    void firmwareDialogBeforeAnyFolder_data();
    void firmwareDialogBeforeAnyFolder();
    void keyboardReachesEveryControl_data();
    void keyboardReachesEveryControl();

private:
    QTemporaryDir tmp;
};

namespace {

QLineEdit *dbEdit(CCG9Config &dlg, const QString &field)
{
    return child<QLineEdit>(&dlg, field == "mix" ? "mixEdit" : "hlEdit");
}

void activate(QWidget &w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

QStringList names(const QList<QWidget *> &widgets)
{
    QStringList out;
    for (const QWidget *w : widgets)
        out << (w ? w->objectName() : QStringLiteral("<none>"));
    return out;
}

// The focus stops met by pressing `key` from the focused control until the
// focus comes back to it (or once more than `most` stops), that control first.
QList<QWidget *> walk(Qt::Key key, int most)
{
    QList<QWidget *> stops{QApplication::focusWidget()};
    while (stops.size() <= most) {
        QTest::keyClick(QApplication::focusWidget(), key);
        if (QApplication::focusWidget() == stops.first())
            break;
        stops << QApplication::focusWidget();
    }
    return stops;
}

QList<QByteArray> records(const QSignalSpy &spy)
{
    QList<QByteArray> out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toByteArray();
    return out;
}

} // namespace

void TstG9Config::initTestCase()
{
    // The tests clear the settings store: only ever the temporary one CTest sets up.
    QVERIFY2(qEnvironmentVariableIsSet("KORVEX_TEST_BINARY_DIR"),
             "run through ctest, which points XDG_CONFIG_HOME at a temporary folder");
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QVERIFY(tmp.isValid());
}

void TstG9Config::init()
{
    // Every test starts in the source language, as without start-up.
    if (appTranslator) {
        QCoreApplication::removeTranslator(appTranslator);
        delete appTranslator;
        appTranslator = nullptr;
    }
    settingsStore().clear();
    setSystemLocale(QLocale(QLocale::Chinese, QLocale::China));
}

// Finishing a typed entry: limits, decimals, the value sent; a text that is
// no number is no entry, the field showing its value again.
void TstG9Config::dbEntry_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QVariantList>("sent");

    // Brought to the 0 dB held: an entry of the held level sends nothing.
    QTest::newRow("mix above 0") << "mix"
                                 << "25"
                                 << "0dB" << QVariantList{};
    QTest::newRow("mix below -60") << "mix"
                                   << "-75"
                                   << "-60dB" << QVariantList{-60};
    QTest::newRow("mix with unit") << "mix"
                                   << "-20dB"
                                   << "-20dB" << QVariantList{-20};
    QTest::newRow("mix not a number") << "mix"
                                      << "loud"
                                      << "0dB" << QVariantList{};
    QTest::newRow("mix unit in any case") << "mix"
                                          << "-20db"
                                          << "-20dB" << QVariantList{-20};
    QTest::newRow("mix decimal") << "mix"
                                 << "-6.6"
                                 << "-7dB" << QVariantList{-7};
    QTest::newRow("mix decimal comma") << "mix"
                                       << "-6,4 dB"
                                       << "-6dB" << QVariantList{-6};
    QTest::newRow("threshold below -100") << "hl"
                                          << "-120dB"
                                          << "-100dB" << QVariantList{-100};
    QTest::newRow("threshold in range") << "hl"
                                        << "-75"
                                        << "-75dB" << QVariantList{-75};
    QTest::newRow("threshold decimal comma") << "hl"
                                             << "-30,5"
                                             << "-31dB" << QVariantList{-31};
    QTest::newRow("threshold not a number") << "hl"
                                            << "x"
                                            << "-60dB" << QVariantList{};
}

void TstG9Config::dbEntry()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QVariantList, sent);

    CCG9Config dlg(nullptr, false); // these fields work without a link
    QSignalSpy mix(&dlg, &CCG9Config::mixDb);
    QSignalSpy hl(&dlg, &CCG9Config::HLThresDb);
    QLineEdit *edit = dbEdit(dlg, field);
    activate(dlg);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);

    QCOMPARE(edit->text(), shown);
    QSignalSpy &spy = field == "mix" ? mix : hl;
    QVariantList got;
    for (const QList<QVariant> &args : spy)
        got << args.at(0).toInt();
    QCOMPARE(got, sent);
    QCOMPARE((field == "mix" ? hl : mix).count(), 0);
    QVERIFY(dlg.isVisible()); // Return never ends the dialog
}

// Wheel and arrow keys step by 1 dB inside the limits, only with the focus.
void TstG9Config::dbStep_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("input"); // wheelUp, wheelDown, keyUp, keyDown
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QVariantList>("sent");

    QTest::newRow("wheel down at mix limit") << "mix"
                                             << "-60dB"
                                             << "wheelDown" << true << "-60dB" << QVariantList{-60};
    QTest::newRow("wheel up from mix limit") << "mix"
                                             << "-60dB"
                                             << "wheelUp" << true << "-59dB" << QVariantList{-59};
    QTest::newRow("wheel without focus") << "mix"
                                         << "-30dB"
                                         << "wheelUp" << false << "-30dB" << QVariantList{};
    QTest::newRow("key up at 0") << "hl"
                                 << "0dB"
                                 << "keyUp" << true << "0dB" << QVariantList{0};
    QTest::newRow("key down threshold") << "hl"
                                        << "-99dB"
                                        << "keyDown" << true << "-100dB" << QVariantList{-100};
    QTest::newRow("step from garbage") << "hl"
                                       << "abc"
                                       << "keyUp" << true << "-60dB" << QVariantList{-60};
}

void TstG9Config::dbStep()
{
    QFETCH(QString, field);
    QFETCH(QString, start);
    QFETCH(QString, input);
    QFETCH(bool, focused);
    QFETCH(QString, shown);
    QFETCH(QVariantList, sent);

    CCG9Config dlg(nullptr, true);
    QLineEdit *edit = dbEdit(dlg, field);
    edit->setText(start);
    activate(dlg);
    if (focused)
        edit->setFocus();
    else
        child<QComboBox>(&dlg, "langCombo")->setFocus();
    // After the focus moved: leaving a field finishes its entry.
    QSignalSpy spy(&dlg, field == "mix" ? &CCG9Config::mixDb : &CCG9Config::HLThresDb);

    if (input.startsWith("wheel")) {
        const int delta = input == "wheelUp" ? 120 : -120;
        QWheelEvent wheel(QPointF(5, 5), edit->mapToGlobal(QPoint(5, 5)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(edit, &wheel);
    } else {
        QTest::keyClick(edit, input == "keyUp" ? Qt::Key_Up : Qt::Key_Down);
    }

    QCOMPARE(edit->text(), shown);
    QVariantList got;
    for (const QList<QVariant> &args : spy)
        got << args.at(0).toInt();
    QCOMPARE(got, sent);
    if (focused)
        QCOMPARE(edit->selectedText(), shown);
}

// The auto-mute and power-save controls and the records they emit.
void TstG9Config::powerAndMute_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<int>("muteFromDevice");
    QTest::addColumn<int>("powerWord");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("shown"); // power-save edit afterwards
    QTest::addColumn<QList<QByteArray>>("sent");

    using L = QList<QByteArray>;
    auto hex = [](const char *h) { return QByteArray::fromHex(h); };

    QTest::newRow("up at 600 stays") << true << 0 << (0x8000 | 600) << "keyUp"
                                     << "600s" << L{};
    QTest::newRow("down from 600") << true << 0 << (0x8000 | 600) << "keyDown"
                                   << "599s" << L{hex("005782")};
    QTest::newRow("switch off 120s") << true << 0 << 0x8078 << "checkClick"
                                     << "120s" << L{hex("007800")};
    QTest::newRow("switch on keeps mute") << true << 10 << 0x0078 << "checkClick"
                                          << "120s" << L{hex("0a7880")};
    QTest::newRow("choose 7s") << true << 0 << 0x8078 << "mute7"
                               << "120s" << L{hex("077880")};
    QTest::newRow("typed time") << true << 3 << 0x8078 << "type:45"
                                << "45s" << L{hex("032d80")};
    QTest::newRow("typed with unit") << true << 0 << 0x8078 << "type:300s"
                                     << "300s" << L{hex("002c81")};
    QTest::newRow("typed too long") << true << 0 << 0x8078 << "type:601"
                                    << "120s" << L{};
    QTest::newRow("typed garbage") << true << 0 << 0x8078 << "type:abc"
                                   << "120s" << L{};
    QTest::newRow("typed decimal comma") << true << 0 << 0x8078 << "type:90,5 s"
                                         << "91s" << L{hex("005b80")};
    QTest::newRow("read-only while off") << true << 0 << 0x0078 << "keyDown"
                                         << "120s" << L{};
    QTest::newRow("unlinked steps nothing") << false << 0 << 0x8078 << "keyDown"
                                            << "120s" << L{};
    QTest::newRow("unlinked mute is locked") << false << 0 << 0x8078 << "mute7"
                                             << "120s" << L{};
    QTest::newRow("unmatched device mute") << true << 5 << 0x8078 << "keyDown"
                                           << "119s" << L{hex("007780")};
}

void TstG9Config::powerAndMute()
{
    QFETCH(bool, linked);
    QFETCH(int, muteFromDevice);
    QFETCH(int, powerWord);
    QFETCH(QString, action);
    QFETCH(QString, shown);
    QFETCH(QList<QByteArray>, sent);

    CCG9Config dlg(nullptr, linked);
    dlg.setMuteTime(muteFromDevice);
    dlg.setPowerSave(powerWord);
    // Connected after filling, as the title bar does: filling sends nothing.
    QSignalSpy spy(&dlg, &CCG9Config::powerAndMute);

    auto *edit = child<QLineEdit>(&dlg, "powerEdit");
    auto *check = child<QCheckBox>(&dlg, "powerCheck");
    auto *mute = child<QComboBox>(&dlg, "muteCombo");
    QCOMPARE(check->isChecked(), (powerWord & 0x8000) != 0);
    QCOMPARE(check->isEnabled(), linked);
    QCOMPARE(mute->isEnabled(), linked);
    QCOMPARE(edit->text(), QString::number(powerWord & 0x7FFF) + "s");
    activate(dlg);
    if (action != "checkClick")
        edit->setFocus(); // else leaving the edit for the check box would finish an entry

    if (action == "keyUp" || action == "keyDown") {
        QTest::keyClick(edit, action == "keyUp" ? Qt::Key_Up : Qt::Key_Down);
    } else if (action == "checkClick") {
        QTest::mouseClick(check, Qt::LeftButton);
        QCOMPARE(edit->isReadOnly(), !check->isChecked());
    } else if (action == "mute7") {
        if (mute->isEnabled())
            mute->setCurrentIndex(mute->findData(7));
    } else if (action.startsWith("type:")) {
        edit->selectAll();
        QTest::keyClicks(edit, action.mid(5));
        QTest::keyClick(edit, Qt::Key_Return);
    }

    QCOMPARE(edit->text(), shown);
    QCOMPARE(records(spy), sent);
}

void TstG9Config::language_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QLocale::Language>("system");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sceneText"); // the title bar text in that language

    QTest::newRow("English") << 2 << QLocale::Chinese << ":/language/korvex_en.qm"
                             << "Scenes";
    QTest::newRow("Chinese") << 1 << QLocale::German << ":/language/korvex_cn.qm"
                             << "场景管理";
    QTest::newRow("German") << 3 << QLocale::Chinese << ":/language/korvex_de.qm"
                            << "Szenen";
    QTest::newRow("French") << 4 << QLocale::Chinese << ":/language/korvex_fr.qm"
                            << "Scènes";
    QTest::newRow("Italian") << 5 << QLocale::Chinese << ":/language/korvex_it.qm"
                             << "Scene";
    QTest::newRow("Spanish") << 6 << QLocale::Chinese << ":/language/korvex_sp.qm"
                             << "Escenas";
    QTest::newRow("Korean") << 7 << QLocale::Chinese << ":/language/korvex_kr.qm"
                            << "장면 관리";
    QTest::newRow("auto on German") << 0 << QLocale::German << ":/language/korvex_de.qm"
                                    << "Szenen";
    QTest::newRow("auto on Korean") << 0 << QLocale::Korean << ":/language/korvex_kr.qm"
                                    << "장면 관리";
    QTest::newRow("auto on Japanese") << 0 << QLocale::Japanese << ":/language/korvex_en.qm"
                                      << "Scenes";
}

void TstG9Config::language()
{
    QFETCH(int, item);
    QFETCH(QLocale::Language, system);
    QFETCH(QString, file);
    QFETCH(QString, sceneText);

    setSystemLocale(QLocale(system));
    settingsStore().setValue("Language", item == 1 ? "2" : "1");
    CCFrameless window; // an open main window retranslates too
    window.show();
    CCG9Config dlg(nullptr, true);
    QLabel *label = child<QLabel>(&dlg, "langLabel");
    auto *combo = child<QComboBox>(&dlg, "langCombo");
    QTranslator *before = appTranslator;

    combo->setCurrentIndex(item);
    QCoreApplication::processEvents(); // the toolkit posts the language change

    QCOMPARE(settingsStore().value("Language").toString(), QString::number(item));
    QVERIFY(appTranslator && appTranslator != before);
    QCOMPARE(appTranslator->filePath(), file);
    QVERIFY(!appTranslator->isEmpty());
    QCOMPARE(QCoreApplication::translate("CCTitleBar", "场景管理"), sceneText);
    QCOMPARE(child<QPushButton>(&window, "sceneButton")->text(), sceneText);
    QCOMPARE(child<QLabel>(&window, "linkText")->text(),
             QCoreApplication::translate("CCTitleBar", "未连接"));
    // The open dialog retranslated itself.
    QCOMPARE(label->text(), QCoreApplication::translate("CCG9Config", "语言(Language):"));
    QCOMPARE(combo->itemText(0), QCoreApplication::translate("CCG9Config", "自动"));
}

void TstG9Config::openingKeepsLanguage()
{
    settingsStore().setValue("Language", "3");
    QTranslator *before = appTranslator;
    CCG9Config dlg(nullptr, false);
    QCOMPARE(child<QComboBox>(&dlg, "langCombo")->currentIndex(), 3);
    QCOMPARE(appTranslator, before);
    QCOMPARE(settingsStore().value("Language").toString(), QString("3"));

    settingsStore().setValue("Language", "42"); // damaged value: the automatic item
    CCG9Config dlg2(nullptr, false);
    QCOMPARE(child<QComboBox>(&dlg2, "langCombo")->currentIndex(), 0);
    QCOMPARE(appTranslator, before);
}

void TstG9Config::factoryReset_data()
{
    QTest::addColumn<bool>("linked"); // the gate admits device actions
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("resets");
    QTest::addColumn<bool>("closed");

    QTest::newRow("linked, yes") << true << true << 1 << true;
    QTest::newRow("linked, cancel") << true << false << 0 << false;
    // Refused at once: no question, no box, nothing sent.
    QTest::newRow("unlinked, refused") << false << true << 0 << false;
}

void TstG9Config::factoryReset()
{
    QFETCH(bool, linked);
    QFETCH(bool, yes);
    QFETCH(int, resets);
    QFETCH(bool, closed);

    CCG9Config dlg(nullptr, linked);
    dlg.setDeviceGate(DeviceGate([linked] { return linked; }));
    QSignalSpy spy(&dlg, &CCG9Config::resetDSP);
    QString question;
    bool boxShown = false;
    int result = -1;
    whenModal<CCG9Config>([&](CCG9Config *d) {
        // Only what will come: a waiting action would outlive this test.
        if (linked)
            answerMessageBox(yes ? QMessageBox::Yes : QMessageBox::Cancel, &question);
        if (linked && yes) {
            whenModal<CCFactoryGoingBox>([&](CCFactoryGoingBox *box) {
                boxShown = true;
                QCOMPARE(spy.count(), resets); // sent as the notice shows
                box->accept();
            });
        }
        child<QPushButton>(d, "defaultButton")->click();
        if (d->isVisible())
            d->reject();
    });
    result = dlg.exec();

    QCOMPARE(question, linked ? QString("该操作将引起设备重启并恢复到出厂时的状态") : QString());
    QCOMPARE(spy.count(), resets);
    QCOMPARE(boxShown, linked && yes);
    QCOMPARE(result, closed ? int(QDialog::Accepted) : int(QDialog::Rejected));
}

void TstG9Config::factoryResetWaitsForTheDevice_data()
{
    QTest::addColumn<bool>("dropped"); // the amplifier drops its acknowledgement
    QTest::addColumn<bool>("late"); // the link comes up while the dialog is open
    QTest::newRow("acknowledged") << false << false;
    QTest::newRow("no answer") << true << false;
    QTest::newRow("acknowledged, linked while the dialog is open") << false << true;
}

// From the settings button of a window's title bar to the emulated amplifier
// and back: the waiting notice ends with the acknowledgement, or after its
// bound with the word that the device did not answer.  A dialog opened
// before the link came up unlocks what needs the device once it is up, and
// its reset reaches the device.
void TstG9Config::factoryResetWaitsForTheDevice()
{
    QFETCH(bool, dropped);
    QFETCH(bool, late);
    LinkHarness link(Model::F5);
    QVERIFY(link.linkUp());
    if (dropped)
        link.amp().dropAnswers(1, Cmd::FactoryReset);
    // A report goes out as soon as it is pushed: let the acknowledgement take
    // long enough for the test to see the waiting box.
    link.amp().setLatency(100);
    const int wait = CCFactoryGoingBox::answerWaitMs();
    CCFactoryGoingBox::setAnswerWaitMs(1500);
    CCFrameless frame;
    connect(&frame, &CCFrameless::resetDSP, &link.worker(), &UsbThread::onResetDSP);
    connect(&link.comm(), &DSPCommunicator::factoryResetDone, &frame,
            &CCFrameless::onFactoryResetDone);
    // The link's first heartbeat, as the window hands it on, tells the
    // device's auto-mute and power-save.
    const auto linkUp = [&frame] {
        emit frame.usbLinked(true);
        frame.setMuteTime(0);
        frame.setPowerSave(0x8078);
    };
    if (!late)
        linkUp();
    // The window's timer: the worker ticks while the dialogs run.
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, &link.worker(), &UsbThread::UsbReadAnd);
    ticker.start(1);

    int boxResult = -1;
    QString notice;
    QTimer watch; // the notice that follows the box is a plain notice box
    connect(&watch, &QTimer::timeout, [&] {
        auto *box = qobject_cast<CCNoticeBox *>(QApplication::activeModalWidget());
        if (box && box->isVisible() && !qobject_cast<CCFactoryGoingBox *>(box)) {
            notice = box->textLabel()->text();
            box->accept();
        }
    });
    watch.start(5);
    bool locked = true;
    whenModal<CCG9Config>([&](CCG9Config *d) {
        locked = !child<QComboBox>(d, "muteCombo")->isEnabled();
        if (late) {
            linkUp();
            locked = !child<QComboBox>(d, "muteCombo")->isEnabled()
                    || !child<QCheckBox>(d, "powerCheck")->isEnabled();
        }
        answerMessageBox(QMessageBox::Yes);
        whenModal<CCFactoryGoingBox>([&](CCFactoryGoingBox *box) {
            connect(box, &QDialog::finished, [&](int r) { boxResult = r; });
        });
        child<QPushButton>(d, "defaultButton")->click();
    });
    frame.findChild<CCTitleBar *>()->onConfig();
    CCFactoryGoingBox::setAnswerWaitMs(wait);

    QVERIFY2(!locked, "the device's settings stay locked with the link up");
    QCOMPARE(link.emulator().requests(Cmd::FactoryReset).size(), 1);
    QCOMPARE(boxResult, dropped ? int(QDialog::Rejected) : int(QDialog::Accepted));
    QCOMPARE(notice, dropped ? QStringLiteral("设备无应答,恢复出厂设置未完成！") : QString());
}

void TstG9Config::linkedWhileOpenShowsTheDevice_data()
{
    QTest::addColumn<QString>("touched");
    QTest::addColumn<QByteArray>("sent"); // the one record the device is sent
    // The device holds auto-mute 7 s and power-save on at 120 s.
    QTest::newRow("power-save box clicked") << "powerCheck" << QByteArray("\x07\x78\x00", 3);
    QTest::newRow("auto-mute stepped") << "muteCombo" << QByteArray("\x0A\x78\x80", 3);
}

// Opened with no amplifier, which is plugged in while the dialog is open: its
// auto-mute and power-save wait for the device's values, then show them, and
// what the user touches changes that setting alone.
void TstG9Config::linkedWhileOpenShowsTheDevice()
{
    QFETCH(QString, touched);
    QFETCH(QByteArray, sent);
    CCFrameless frame;
    QSignalSpy spy(&frame, &CCFrameless::powerAndMute);
    bool lockedBeforeTheDevice = false;
    bool checked = false;
    QString time;
    QString mute;
    whenModal<CCG9Config>([&](CCG9Config *d) {
        QApplication::setActiveWindow(d);
        auto *box = child<QCheckBox>(d, "powerCheck");
        auto *combo = child<QComboBox>(d, "muteCombo");
        emit frame.usbLinked(true);
        lockedBeforeTheDevice = !box->isEnabled() && !combo->isEnabled();
        // The link-up's first heartbeat, as the window hands it on.
        frame.setMuteTime(7);
        frame.setPowerSave(0x8078);
        checked = box->isChecked();
        time = child<QLineEdit>(d, "powerEdit")->text();
        mute = combo->currentText();
        if (touched == "powerCheck") {
            QTest::mouseClick(d->windowHandle(), Qt::LeftButton, {},
                              box->mapTo(d, QPoint(15, box->height() / 2)));
        } else {
            combo->setFocus(Qt::TabFocusReason);
            QTest::keyClick(d->windowHandle(), Qt::Key_Down);
        }
        d->reject();
    });
    frame.findChild<CCTitleBar *>()->onConfig();
    QVERIFY(lockedBeforeTheDevice);
    QVERIFY(checked);
    QCOMPARE(time, QStringLiteral("120s"));
    QCOMPARE(mute, QStringLiteral("7s"));
    QCOMPARE(records(spy), QList<QByteArray>{sent});
}

void TstG9Config::aboutShowsFirmwareVersion()
{
    // 30 bytes without a terminator: read no further than the field.
    std::memset(liveAppVar.deviceVersion, 'V', sizeof(liveAppVar.deviceVersion));
    std::memset(liveAppVar.softwareVersion, 'X', sizeof(liveAppVar.softwareVersion));
    QString shown;
    CCG9Config dlg(nullptr, false);
    whenModal<CCAbout>([&](CCAbout *about) {
        shown = about->firmwareVersion()->text();
        about->accept();
    });
    child<QPushButton>(&dlg, "aboutButton")->click();
    QCOMPARE(shown, QString(30, 'V'));

    std::memset(liveAppVar.deviceVersion, 0, sizeof(liveAppVar.deviceVersion));
    std::memcpy(liveAppVar.deviceVersion, "V1.2", 4);
    whenModal<CCAbout>([&](CCAbout *about) {
        shown = about->firmwareVersion()->text();
        about->accept();
    });
    child<QPushButton>(&dlg, "aboutButton")->click();
    QCOMPARE(shown, QString("V1.2"));
}

// The dialog's side of the image check: messages, acceptance, stored folder.
void TstG9Config::firmwareImage_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("name"); // empty: the file dialog is cancelled
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message"); // empty: accepted (or cancelled)

    const QByteArray good = QByteArray::fromHex("01020306");
    QTest::newRow("accepted") << 0x8 << "system_K4P5.img" << good << "";
    QTest::newRow("wrong sum") << 0x8 << "system_K4P5.img" << QByteArray::fromHex("01020307")
                               << "错误校验和,升级失败";
    QTest::newRow("one byte") << 0x8 << "system_K4P5.img" << QByteArray(1, 0)
                              << "错误校验和,升级失败";
    QTest::newRow("wrong file") << 0x8 << "system_K4P1.img" << good << "错误文件,升级失败";
    QTest::newRow("wrong model") << 0 << "system_K4P5.img" << good << "错误型号,升级失败";
    QTest::newRow("cancelled") << 0x8 << "" << good << "";
}

void TstG9Config::firmwareImage()
{
    QFETCH(int, model);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    const QString folder = tmp.filePath(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + '/' + (name.isEmpty() ? QString("x.img") : name);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    settingsStore().setValue("fireWarePath", tmp.path());
    selectedModel = Select(model);
    deviceInfo = QStringLiteral("20AB1-07");

    CCG9Config dlg(nullptr, false);
    QSignalSpy spy(&dlg, &CCG9Config::updateFire);
    QString startDir, shownMessage;
    whenModal<CCG9Config>([&](CCG9Config *d) {
        answerFileDialog(name.isEmpty() ? QString() : path, &startDir);
        if (!message.isEmpty())
            answerMessageBox(QMessageBox::Ok, &shownMessage);
        child<QPushButton>(d, "fireButton")->click();
        if (d->isVisible())
            d->reject(); // still open after a refusal
    });
    const int result = dlg.exec();

    QCOMPARE(QDir(startDir), QDir(tmp.path()));
    QCOMPARE(shownMessage, message);
    const bool accepted = !name.isEmpty() && message.isEmpty();
    QCOMPARE(spy.count(), accepted ? 1 : 0);
    if (accepted)
        QCOMPARE(spy.at(0).at(0).toString(), path);
    QCOMPARE(result, accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(QDir(settingsStore().value("fireWarePath").toString()),
             QDir(name.isEmpty() ? tmp.path() : folder));
    selectedModel = 0;
    deviceInfo.clear();
}

// Before an image folder was chosen, the firmware dialog starts in the
// documents folder (or at home where there is none), and its list shows its
// size, type and date columns whole.
void TstG9Config::firmwareDialogBeforeAnyFolder_data()
{
    QTest::addColumn<bool>("documents");
    QTest::addColumn<QString>("language");
    QTest::newRow("documents, en") << true << "en";
    QTest::newRow("home only, fr") << false << "fr";
}

void TstG9Config::firmwareDialogBeforeAnyFolder()
{
    QFETCH(bool, documents);
    QFETCH(QString, language);
    const TemporaryHome home(tmp.filePath(QString(QTest::currentDataTag()).replace(' ', '_')),
                             documents);
    const QString image = QStringLiteral("system_K4P5.img");
    QVERIFY(fillFolder(home.firstFolder(), image));
    // The toolkit keeps a dialog's column widths for the next one.
    QSettings(QSettings::UserScope, QStringLiteral("QtProject")).clear();
    QVERIFY(installLanguage(language));
    const auto restore = qScopeGuard([] { removeLanguage(); });

    QString startDir;
    QStringList cutShort{QStringLiteral("no file dialog")};
    CCG9Config dlg(nullptr, false);
    whenModal<CCG9Config>([&](CCG9Config *d) {
        whenModal<QFileDialog>([&](QFileDialog *fd) {
            startDir = fd->directory().absolutePath();
            cutShort = columnsCutShort(fd, image);
            fd->reject();
        });
        child<QPushButton>(d, "fireButton")->click();
        d->reject();
    });
    dlg.exec();
    QCOMPARE(QDir(startDir), QDir(home.firstFolder()));
    QVERIFY2(cutShort.isEmpty(), qPrintable(cutShort.join(QStringLiteral("; "))));
}

void TstG9Config::keyboardReachesEveryControl_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<int>("powerWord");
    QTest::newRow("linked, power save on") << true << 0x8078;
    QTest::newRow("linked, power save off (edit locked)") << true << 0x0078;
    QTest::newRow("unlinked, power save off (edit locked)") << false << 0x0078;
}

// Tab runs once through every control a user can reach and back to the first,
// Shift+Tab runs the same way back, and Escape closes the dialog from each.
void TstG9Config::keyboardReachesEveryControl()
{
    QFETCH(bool, linked);
    QFETCH(int, powerWord);
    CCG9Config dlg(nullptr, linked);
    dlg.setPowerSave(powerWord);
    activate(dlg);
    QWidget *first = QApplication::focusWidget();
    QVERIFY(first && first->window() == &dlg);

    QStringList reachable;
    for (QWidget *c : dlg.findChildren<QWidget *>()) {
        if ((c->focusPolicy() & Qt::TabFocus) && c->isEnabled() && c->isVisibleTo(&dlg)
            && !c->focusProxy())
            reachable << c->objectName();
    }
    reachable.sort();
    const QList<QWidget *> forward = walk(Qt::Key_Tab, reachable.size());
    QStringList met = names(forward);
    met.sort();
    QCOMPARE(met, reachable);
    QCOMPARE(QApplication::focusWidget(), first);

    QList<QWidget *> backward = walk(Qt::Key_Backtab, reachable.size());
    std::reverse(backward.begin() + 1, backward.end());
    QCOMPARE(names(backward), names(forward));

    for (QWidget *stop : forward) {
        activate(dlg);
        stop->setFocus(Qt::TabFocusReason);
        QTest::keyClick(stop, Qt::Key_Escape);
        QVERIFY2(!dlg.isVisible(), qPrintable(stop->objectName()));
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }
}

QTEST_MAIN(TstG9Config)
#include "tst_g9config.moc"
