#include "ccmodelbutton.h"
#include "ccmodelbuttonok.h"
#include "ccpopupframelesstitlebar.h"
#include "deviceinfo.h"
#include "emulatorcodec.h"
#include "emulatorfixture.h"
#include "heldwrites.h"
#include "modelselectionpanel.h"
#include "smallscreens.h"
#include "usbthread.h"
#include "windowfactory.h"

#include <memory>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Identification and manual choice on the model-selection panel against the
// emulated amplifier.
class TestModelSelection : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void identifies_data();
    void identifies();
    void unmatchedTextKeepsPolling_data();
    void unmatchedTextKeepsPolling();
    void legacyRepliesWithoutTag();
    void legacyReplyOfAnotherKind();
    void manualChoice();
    void tickingIsRadioLike();
    void amplifierPluggedLater();
    void autoLookWithinASmallScreen_data();
    void autoLookWithinASmallScreen();
    void stopWhileWriteHeld();
};

static const char *const Labels[]
        = {"R3", "R3+", "G9", "F5", "QLX71", "ORBI59", "W47", "G9Ace", "J35", "H2", "V7", "R3Lite"};

// Runs polls until the panel emits a model or `ticks` polls have been made;
// the bound is generous because the worker thread may lag on a loaded machine.
static bool pollFor(ModelSelectionPanel &panel, QSignalSpy &spy, int ticks)
{
    for (int i = 0; i < ticks && spy.isEmpty(); ++i) {
        panel.onTimerOut();
        QTest::qWait(5);
    }
    return !spy.isEmpty();
}

void TestModelSelection::init()
{
    deviceInfo.clear();
}

void TestModelSelection::identifies_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("legacy");
    QTest::addColumn<uint>("flag");
    QTest::addColumn<QString>("windowClass");
    QTest::addColumn<int>("variant");
    // Rows in the fixed model order; the legacy form where the model has one.
    const struct
    {
        Select flag;
        const char *cls;
        int variant;
        bool hasLegacy;
    } rows[] = {
            {Model::R3, "R3Window", -1, true},    {Model::R3Plus, "G9Window", 1, true},
            {Model::G9, "G9Window", 0, true},     {Model::F5, "F5Window", -1, true},
            {Model::QLX71, "G9Window", 2, true},  {Model::ORBI59, "Orbi59Window", -1, true},
            {Model::W47, "W47Window", -1, true},  {Model::G9Ace, "g9awindow", -1, true},
            {Model::J35, "J35Window", -1, false}, {Model::H2, "H2Window", -1, false},
            {Model::V7, "V7Window", -1, false},   {Model::R3Lite, "R3LWindow", -1, false},
    };
    int i = 0;
    for (const auto &r : rows) {
        const QString label = QLatin1String(Labels[i++]);
        QTest::addRow("%s framed", qPrintable(label))
                << label << false << uint(r.flag) << QString(r.cls) << r.variant;
        if (r.hasLegacy)
            QTest::addRow("%s legacy", qPrintable(label))
                    << label << true << uint(r.flag) << QString(r.cls) << r.variant;
    }
}

void TestModelSelection::identifies()
{
    QFETCH(QString, label);
    QFETCH(bool, legacy);
    QFETCH(uint, flag);
    QFETCH(QString, windowClass);
    QFETCH(int, variant);
    EmulatorFixture emu(modelFromLabel(label));
    emu->setLegacyIdentity(legacy);
    ModelSelectionPanel panel;
    QVERIFY(panel.autoLook());
    QCOMPARE(panel.size(), QSize(1080, 720));
    QSignalSpy chosen(&panel, &ModelSelectionPanel::model);

    QVERIFY(pollFor(panel, chosen, 400));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().at(0).value<Select>(), Select(flag));
    QCOMPARE(panel.result(), int(QDialog::Accepted));
    // The worker was let go before the choice left the panel; its thread
    // ends on its own and closes the device as it goes.
    QVERIFY(!panel.hasWorker());
    QVERIFY(!panel.isPolling());
    QTRY_COMPARE(emu->openHandleCount(), 0);

    const AmpProfile &p = emu->profile();
    QCOMPARE(deviceInfo, QString::fromLatin1(legacy ? p.legacyText : p.modelText, 8));
    const ModelWindowEntry *entry = modelWindowEntry(flag);
    QVERIFY(entry);
    QCOMPARE(QString(entry->windowClass), windowClass);
    QCOMPARE(entry->variant, variant);
    QCOMPARE(QString::fromLatin1(modelInfo(flag)->label), label);

    // A report still queued from the worker cannot choose a second time.
    panel.onUsbRead(EmulatorCodec::framedAnswer(0x81, 0xF1, "W47   01"));
    QCOMPARE(chosen.count(), 1);
    QVERIFY2(emu->violations().isEmpty(), emu.violationText());
}

void TestModelSelection::unmatchedTextKeepsPolling_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("unknown tag") << QByteArray("XYZ   01");
    QTest::newRow("all zero") << QByteArray(8, '\0');
    QTest::newRow("tag cut short") << QByteArray("F5   \0\0\0", 8);
}

void TestModelSelection::unmatchedTextKeepsPolling()
{
    QFETCH(QByteArray, text);
    EmulatorFixture emu(Model::F5);
    emu->setModelText(text);
    ModelSelectionPanel panel;
    QSignalSpy chosen(&panel, &ModelSelectionPanel::model);
    QVERIFY(!pollFor(panel, chosen, 12));
    // The worker runs on its own thread: give a loaded machine time to answer.
    QTRY_COMPARE(deviceInfo, QString::fromLatin1(text.constData(), 8));
    QCOMPARE(deviceInfo.size(), 8);
    QVERIFY(panel.isPolling());
    QVERIFY(panel.hasWorker());

    // The right text later still identifies.
    emu->setModelText("F5    01");
    QVERIFY(pollFor(panel, chosen, 400));
    QCOMPARE(chosen.first().at(0).value<Select>(), Model::F5);
}

void TestModelSelection::legacyRepliesWithoutTag()
{
    // The R3 device code without an "NQ." tag: the first two of the run are
    // ignored, the count shared by every panel.
    EmulatorFixture emu(Model::R3);
    emu->dropAnswers(1000); // only the injected replies reach the panel
    ModelSelectionPanel panel;
    QSignalSpy chosen(&panel, &ModelSelectionPanel::model);
    const QByteArray reply
            = EmulatorCodec::legacyReport(QByteArray::fromHex("010000") + "x206B1yz");
    const int before = ModelSelectionPanel::untaggedLegacyReplies();
    for (int i = before; i < 2; ++i) {
        panel.onUsbRead(reply);
        QCOMPARE(deviceInfo, QStringLiteral("x206B1yz"));
        QVERIFY(chosen.isEmpty());
    }
    panel.onUsbRead(reply);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().at(0).value<Select>(), Model::R3);
    QVERIFY(ModelSelectionPanel::untaggedLegacyReplies() >= 3);

    // Past the first two, a text that matches nothing is only logged.
    ModelSelectionPanel second;
    QSignalSpy none(&second, &ModelSelectionPanel::model);
    second.onUsbRead(EmulatorCodec::legacyReport(QByteArray::fromHex("010000") + "ABCDEFGH"));
    QVERIFY(none.isEmpty());
    QCOMPARE(deviceInfo, QStringLiteral("ABCDEFGH"));
    QVERIFY(second.isPolling());
}

void TestModelSelection::legacyReplyOfAnotherKind()
{
    EmulatorFixture emu(Model::R3);
    emu->dropAnswers(1000);
    ModelSelectionPanel panel;
    QSignalSpy chosen(&panel, &ModelSelectionPanel::model);
    deviceInfo = QStringLiteral("kept");
    panel.onUsbRead(EmulatorCodec::legacyReport(QByteArray::fromHex("020000") + "NQ.R3 .1"));
    QVERIFY(chosen.isEmpty());
    QCOMPARE(deviceInfo, QStringLiteral("kept"));
    panel.onUsbRead(EmulatorCodec::legacyReport(QByteArray::fromHex("010000") + "NQ.R3 .1"));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().at(0).value<Select>(), Model::R3);
}

void TestModelSelection::manualChoice()
{
    EmulatorFixture emu(Model::F5);
    emu->unplug();
    ModelSelectionPanel panel;
    panel.show();
    QVERIFY(!panel.autoLook());
    QCOMPARE(panel.size(), QSize(600, 400));
    QSignalSpy chosen(&panel, &ModelSelectionPanel::model);
    QVERIFY(panel.hasWorker());

    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    QVERIFY(panel.waitingHint()->isVisible());
    QCOMPARE(panel.cursor().shape(), Qt::WaitCursor);
    // The window about to open gets the device: this panel's worker is gone.
    QVERIFY(!panel.hasWorker());
    QVERIFY(!panel.isPolling());
    QVERIFY(chosen.isEmpty());
    QVERIFY(chosen.wait(1000));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().at(0).value<Select>(), Model::F5);
    QVERIFY(deviceInfo.isEmpty());
    // Not accepted: in main's use the factory closes it.
    QVERIFY(panel.isVisible());
    QCOMPARE(panel.result(), int(QDialog::Rejected));
    QTest::qWait(60);
    QCOMPARE(chosen.count(), 1);
}

void TestModelSelection::tickingIsRadioLike()
{
    EmulatorFixture emu(Model::F5);
    emu->unplug();
    ModelSelectionPanel panel;
    panel.show();
    QCOMPARE(panel.selection(), Model::F5);
    QVERIFY(panel.modelButton(Model::F5)->isChecked());

    QTest::mouseClick(panel.modelButton(Model::W47), Qt::LeftButton);
    QCOMPARE(panel.selection(), Model::W47);
    QVERIFY(!panel.modelButton(Model::F5)->isChecked());
    QVERIFY(panel.okButton()->isEnabled());

    QTest::mouseClick(panel.modelButton(Model::W47), Qt::LeftButton);
    QCOMPARE(panel.selection(), Select(0));
    // Nothing ticked: OK cannot end the run without a window.
    QVERIFY(!panel.okButton()->isEnabled());
    QSignalSpy chosen(&panel, &ModelSelectionPanel::model);
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    QVERIFY(!panel.waitingHint()->isVisible());
    QVERIFY(panel.isPolling());

    QTest::mouseClick(panel.modelButton(Model::H2), Qt::RightButton);
    QCOMPARE(panel.selection(), Select(0));
    QTest::mouseClick(panel.modelButton(Model::H2), Qt::LeftButton);
    QCOMPARE(panel.selection(), Model::H2);
    QVERIFY(panel.okButton()->isEnabled());
}

void TestModelSelection::amplifierPluggedLater()
{
    EmulatorFixture emu(Model::J35);
    emu->unplug();
    ModelSelectionPanel panel;
    panel.move(400, 300);
    panel.show();
    const QPoint start = panel.pos();
    QSignalSpy chosen(&panel, &ModelSelectionPanel::model);
    for (int i = 0; i < 6; ++i)
        panel.onTimerOut();
    QVERIFY(!panel.autoLook());
    QVERIFY(!panel.isLinked());

    emu->replug();
    for (int i = 0; i < 6; ++i)
        panel.onTimerOut(); // the sixth tick without link re-opens
    QVERIFY(panel.autoLook());
    QVERIFY(panel.isLinked());
    QCOMPARE(panel.size(), QSize(1080, 720));
    QCOMPARE(panel.pos(), start + QPoint(-240, -160));
    QVERIFY(pollFor(panel, chosen, 400));
    QCOMPARE(chosen.first().at(0).value<Select>(), Model::J35);
}

// The panel's stop, its worker held in a device call, waits for nothing and
// the event loop runs on; once the write returns the worker, its thread and
// the handle go.
void TestModelSelection::autoLookWithinASmallScreen_data()
{
    QTest::addColumn<bool>("pluggedLater");
    QTest::newRow("found at the start") << false;
    QTest::newRow("plugged in later") << true;
}

// On 1920 x 1080 at 200 % the automatic look (1080 x 720), taken before the
// panel shows or while it shows, stays within the screen with its close
// button whole, and the bars bring the rest of it into view.
void TestModelSelection::autoLookWithinASmallScreen()
{
    QFETCH(bool, pluggedLater);
    const QRect room = laptopScreens().last().room;
    const ScreenRoom screen(room);
    EmulatorFixture emu(Model::J35);
    if (pluggedLater)
        emu->unplug();
    ModelSelectionPanel panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    if (pluggedLater) {
        QVERIFY(!panel.autoLook());
        emu->replug();
        for (int i = 0; i < 12 && !panel.autoLook(); ++i)
            panel.onTimerOut();
    }
    QVERIFY(panel.autoLook());
    panel.repaint();
    QVERIFY2(room.contains(panel.frameGeometry()),
             qPrintable(QStringLiteral("at %1,%2 %3x%4")
                                .arg(panel.x())
                                .arg(panel.y())
                                .arg(panel.width())
                                .arg(panel.height())));
    QVERIFY(reachableIn(&panel, panel.titleBar()->closeButton(), panel.rect()));
    ContentScroller *scroller = panel.contentScroller();
    QVERIFY(scroller);
    // Its far corner, the picture's, comes into view at the bars' ends.
    const QRect shown = showView(&panel, scroller,
                                 QPoint(scroller->horizontalScrollBar()->maximum(),
                                        scroller->verticalScrollBar()->maximum()));
    QCOMPARE(scroller->canvas()->mapTo(&panel, QPoint(1079, 719)), shown.bottomRight());
}

void TestModelSelection::stopWhileWriteHeld()
{
    EmulatorFixture emu(Model::F5);
    // The identification request goes out on the worker's fifth poll.
    checkStopLeavesHeldWorker(emu.amp(), std::make_unique<ModelSelectionPanel>());
}

QTEST_MAIN(TestModelSelection)
#include "tst_modelselection.moc"
