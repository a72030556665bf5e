#include "../frame/modaldriver.h"
#include "ccpopupframelesstitlebar.h"
#include "ccupdatemodelbutton.h"
#include "ccupdatemodelbuttonok.h"
#include "ccusbloading.h"
#include "emulatedupdatemode.h"
#include "emulatorfixture.h"
#include "heldwrites.h"
#include "protocol.h"
#include "report.h"
#include "reportbytes.h"
#include "smallscreens.h"
#include "updatepanel.h"
#include "usbthreadupdate.h"

#include <memory>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The firmware transfer: the update panel and its worker against the emulated
// amplifier in update mode, and the panel's answers request by request.
class TestUpdatePanel : public QObject
{
    Q_OBJECT
private slots:
    void frames();
    void transfersWholeImage_data();
    void transfersWholeImage();
    void unplugRestartsAtBlockZero();
    void okDuringTransferIsAFailure();
    void incompleteUpdateIsReported_data();
    void incompleteUpdateIsReported();
    void answersOnlyTheExpectedBlock();
    void nothingToSendFromAMissingOrReleasedImage();
    void destroyingClosesTheDevice();
    void stopWhileWriteHeld();
    void modelButtons();
    void withinASmallScreen();

private:
    QString writeImage(int size);
    QTemporaryDir dir;
    int files = 0;
};

using ReportBytes::hex;
using ReportBytes::padded;

const QString IncompleteText = QStringLiteral("固件升级未完成，功放仍处于升级模式。请重新选择固件文"
                                              "件再次升级，本软件启动时也会提示选择文件。");
const QString CompleteText = QStringLiteral("固件升级完成！功放正在重启，稍后本软件将重新连接。");
const QString SilentText = QStringLiteral("设备无应答，固件升级未完成，功放仍处于升级模式。请重新选"
                                          "择固件文件再次升级，本软件启动时也会提示选择文件。");

// Image bytes of a recognisable pattern followed by their 8-bit sum.
static QByteArray image(int size)
{
    QByteArray bytes;
    quint8 sum = 0;
    for (int i = 0; i < size - 1; ++i) {
        const quint8 b = quint8((i * 7 + 3) & 0xFF);
        bytes.append(char(b));
        sum = quint8(sum + b);
    }
    bytes.append(char(sum));
    return bytes;
}

QString TestUpdatePanel::writeImage(int size)
{
    const QString path = dir.filePath(QStringLiteral("image%1.img").arg(files++));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(image(size));
    return path;
}

static QList<int> values(const QSignalSpy &spy)
{
    QList<int> out;
    for (const QList<QVariant> &args : spy)
        out.append(args.at(0).toInt());
    return out;
}

// Guards a modal run: ends it after `ms` so a stalled transfer fails the test
// instead of hanging it.
static void watchdog(QDialog *dialog, int ms = 15000)
{
    QTimer::singleShot(ms, dialog, [dialog]() {
        qWarning("watchdog: transfer stalled");
        dialog->done(42);
    });
}

void TestUpdatePanel::frames()
{
    QByteArray img = image(0x0103 * 56 + 10);
    const QByteArray block = UpdatePanel::dataBlockFrame(img, 0x0102);
    QCOMPARE(block.size(), Report::WriteSize);
    QCOMPARE(block.left(5), hex("00 3B FD 01 02"));
    QCOMPARE(block.mid(5, 56), img.mid(0x0102 * 56, 56));
    quint8 sum = 0;
    for (int i = 2; i <= 60; ++i)
        sum = quint8(sum + quint8(block.at(i)));
    QCOMPARE(quint8(block.at(61)), sum);
    QCOMPARE(block.mid(62), QByteArray(3, '\0'));

    QCOMPARE(UpdatePanel::endFrame(0x10), padded(hex("00 02 FE 10 0E"), Report::WriteSize));
    QCOMPARE(UpdatePanel::endFrame(0x03), padded(hex("00 02 FE 03 01"), Report::WriteSize));
    QCOMPARE(UpdatePanel::finalFrame(), padded(hex("00 01 FF FF"), Report::WriteSize));
}

void TestUpdatePanel::transfersWholeImage_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("progress");
    QList<int> large;
    for (int n = 0; n <= 18; ++n)
        large.append(n * 56 * 100 / 1001);
    QTest::newRow("1001 bytes") << 1001 << large;
    QTest::newRow("56 bytes") << 56 << QList<int>{0, 100};
    // 98 does not close the progress box by itself; the final frame does.
    QTest::newRow("57 bytes") << 57 << QList<int>{0, 98};
    QTest::newRow("58 bytes") << 58 << QList<int>{0, 96, 193};
}

void TestUpdatePanel::transfersWholeImage()
{
    QFETCH(int, size);
    QFETCH(QList<int>, progress);
    EmulatorFixture emu(Model::F5);
    emu->setBootInUpdateMode(true);
    UpdatePanel panel(writeImage(size));
    QCOMPARE(panel.imageBytes(), size);
    QSignalSpy percent(&panel, &UpdatePanel::progress);
    QSignalSpy started(&panel, &UpdatePanel::updateStart);
    // The user hears that the update is in before the tool reconnects.
    QString notice;
    answerMessageBox(QMessageBox::Ok, &notice);
    watchdog(&panel);
    QCOMPARE(panel.exec(), int(QDialog::Accepted));

    QVERIFY(panel.transferComplete());
    QCOMPARE(notice, CompleteText);
    // The final frame is written by the worker shortly after the panel ends.
    QTRY_COMPARE(emu->updateMode().completedUpdates(), 1);
    QCOMPARE(values(percent), progress);
    QCOMPARE(started.count(), 1);
    QCOMPARE(panel.pollInterval(), UpdatePanel::TransferPollMs);
    QCOMPARE(panel.imageBytes(), 0);
    QVERIFY(!QApplication::activeModalWidget());

    const EmulatedUpdateMode device = emu->updateMode();
    const int blocks = (size - 1 + 55) / 56;
    const QByteArray sent = image(size).left(size - 1);
    QCOMPARE(device.receivedImage(), padded(sent, blocks * 56));
    QCOMPARE(device.completedUpdates(), 1);
    QVERIFY2(device.violations().isEmpty(), qPrintable(device.violations().join("; ")));
    // The new firmware runs: the device is back on the normal product id.
    QVERIFY(!emu->inUpdateMode());
    QVERIFY2(emu->violations().isEmpty(), emu.violationText());

    // The end and final frames close the exchange, in this order.
    const QVector<AmpRequest> got = emu->received();
    QVERIFY(got.size() >= 2);
    QCOMPARE(got.last().report, padded(hex("01 FF FF"), 64));
    const quint8 c = quint8(image(size).at(size - 1));
    QCOMPARE(got.at(got.size() - 2).report.left(4),
             hex("02 FE") + char(c) + char(quint8(0xFE + c)));
}

void TestUpdatePanel::unplugRestartsAtBlockZero()
{
    EmulatorFixture emu(Model::W47);
    emu->setBootInUpdateMode(true);
    UpdatePanel panel(writeImage(1001));
    QSignalSpy percent(&panel, &UpdatePanel::progress);
    QSignalSpy started(&panel, &UpdatePanel::updateStart);
    // Gone while block 4 is on its way; back a little later.
    bool unplugged = false;
    connect(&panel, &UpdatePanel::progress, &panel, [&](int value) {
        if (value < 20 || unplugged)
            return;
        unplugged = true;
        emu->unplug();
        QTimer::singleShot(300, &panel, [&emu]() { emu->replug(); });
    });
    QString notice;
    answerMessageBox(QMessageBox::Ok, &notice);
    watchdog(&panel);
    QCOMPARE(panel.exec(), int(QDialog::Accepted));
    QTRY_COMPARE(emu->updateMode().completedUpdates(), 1);

    QList<int> blocks;
    for (const AmpRequest &r : emu->received()) {
        if (r.bytes()[0] == 0x3B && r.bytes()[1] == 0xFD)
            blocks.append(r.bytes()[2] * 256 + r.bytes()[3]);
    }
    // 0, 1, ... up to the unplug, then the whole image again from block 0.
    const int restart = blocks.lastIndexOf(0);
    QVERIFY(restart >= 4);
    for (int i = 0; i < blocks.size(); ++i)
        QCOMPARE(blocks.at(i), i < restart ? i : i - restart);
    QCOMPARE(blocks.size() - restart, 18);
    QCOMPARE(values(percent).count(0), 2);
    QCOMPARE(started.count(), 2);
    const EmulatedUpdateMode device = emu->updateMode();
    QCOMPARE(device.receivedImage(), padded(image(1001).left(1000), 18 * 56));
    QCOMPARE(device.completedUpdates(), 1);
    QCOMPARE(notice, CompleteText);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestUpdatePanel::okDuringTransferIsAFailure()
{
    const QString state = dir.filePath(QStringLiteral("amp.state"));
    {
        EmulatorFixture emu(Model::G9, state);
        emu->setBootInUpdateMode(true);
        UpdatePanel panel(writeImage(56 * 400));
        QSignalSpy chosen(&panel, &UpdatePanel::model);
        int blocksAtOk = -1;
        QString notice;
        whenModal<CCUsbLoading>([&panel, &blocksAtOk, &notice](CCUsbLoading *) {
            QTimer::singleShot(100, &panel, [&panel, &blocksAtOk, &notice]() {
                blocksAtOk = panel.expected();
                answerMessageBox(QMessageBox::Ok, &notice);
                emit panel.okButton()->checkChange(true);
            });
        });
        watchdog(&panel);
        QCOMPARE(panel.exec(), int(QDialog::Rejected));
        QVERIFY(!panel.transferComplete());
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().at(0).value<Select>(), Model::F5);
        QVERIFY(blocksAtOk > 0 && blocksAtOk < 400);
        QCOMPARE(notice, IncompleteText);
        const int sent = emu->received().size();
        QTest::qWait(100);
        QCOMPARE(emu->received().size(), sent);
        QVERIFY(emu->inUpdateMode());
        QVERIFY(!QApplication::activeModalWidget());
    }
    // The next run (normal start, same device state) finds it in update mode.
    EmulatorFixture again(Model::G9, state);
    QVERIFY(again->inUpdateMode());
    QCOMPARE(again->open(Usb::VendorId, Usb::ProductNormal), -1);
}

void TestUpdatePanel::incompleteUpdateIsReported_data()
{
    QTest::addColumn<bool>("silent"); // the device stops asking; else the user cancels
    QTest::newRow("cancelled in the progress box") << false;
    QTest::newRow("device stops asking") << true;
}

void TestUpdatePanel::incompleteUpdateIsReported()
{
    QFETCH(bool, silent);
    EmulatorFixture emu(Model::F5);
    emu->setBootInUpdateMode(true);
    const int wait = UpdatePanel::answerWaitMs();
    UpdatePanel::setAnswerWaitMs(1000);
    UpdatePanel panel(writeImage(56 * 300));
    QString notice;
    whenModal<CCUsbLoading>([&emu, &notice, silent](CCUsbLoading *box) {
        answerMessageBox(QMessageBox::Ok, &notice);
        if (silent)
            emu->unplug(); // gone for good: no request comes any more
        else
            QTimer::singleShot(50, box, [box] { box->reject(); });
    });
    watchdog(&panel);
    QCOMPARE(panel.exec(), int(QDialog::Rejected));
    UpdatePanel::setAnswerWaitMs(wait);
    QVERIFY(!panel.transferComplete());
    QCOMPARE(notice, silent ? SilentText : IncompleteText);
    QVERIFY(emu->inUpdateMode());
    QCOMPARE(emu->updateMode().completedUpdates(), 0);
    // Nothing more goes out once the panel has ended.
    const int sent = emu->received().size();
    QTest::qWait(100);
    QCOMPARE(emu->received().size(), sent);
    QVERIFY(!QApplication::activeModalWidget());
}

// A panel without a device, fed requests directly.
void TestUpdatePanel::answersOnlyTheExpectedBlock()
{
    EmulatorFixture emu(Model::F5); // normal mode: the panel's opens fail
    UpdatePanel panel(writeImage(58));
    QSignalSpy tx(&panel, &UpdatePanel::usbTxData);
    whenModal<CCUsbLoading>([](CCUsbLoading *box) { box->accept(); });
    panel.onUsbRead(EmulatedUpdateMode::blockRequest(0));
    QCOMPARE(tx.count(), 1);
    QCOMPARE(panel.pollInterval(), UpdatePanel::TransferPollMs);
    panel.onUsbRead(EmulatedUpdateMode::blockRequest(0)); // repeated
    panel.onUsbRead(EmulatedUpdateMode::blockRequest(5)); // out of order
    panel.onUsbRead(padded(hex("03 FE 00 01 FF"), 64)); // not a request
    QCOMPARE(tx.count(), 1);
    QCOMPARE(panel.requested(), 5);
    panel.onUsbRead(EmulatedUpdateMode::blockRequest(1));
    QCOMPARE(tx.count(), 2);
    const QByteArray second = tx.last().at(0).toByteArray();
    QCOMPARE(second.left(6), hex("00 3B FD 00 01") + image(58).mid(56, 1));
    QCOMPARE(second.mid(6, 55), QByteArray(55, '\0'));
    panel.onUsbRead(EmulatedUpdateMode::blockRequest(2));
    QCOMPARE(tx.last().at(0).toByteArray().left(3), hex("00 02 FE"));
    QCOMPARE(panel.expected(), UpdatePanel::FinalBlock);
    QString notice;
    answerMessageBox(QMessageBox::Ok, &notice);
    panel.onUsbRead(EmulatedUpdateMode::blockRequest(UpdatePanel::FinalBlock));
    QCOMPARE(tx.last().at(0).toByteArray(), UpdatePanel::finalFrame());
    QCOMPARE(panel.result(), int(QDialog::Accepted));
    QCOMPARE(notice, CompleteText);
}

void TestUpdatePanel::nothingToSendFromAMissingOrReleasedImage()
{
    EmulatorFixture emu(Model::F5);
    for (const QString &file : {writeImage(1), dir.filePath(QStringLiteral("absent.img"))}) {
        UpdatePanel panel(file);
        QSignalSpy tx(&panel, &UpdatePanel::usbTxData);
        panel.onUsbRead(EmulatedUpdateMode::blockRequest(0));
        QCOMPARE(tx.count(), 0);
        QCOMPARE(panel.imageBytes(), 0);
    }
    // After the end frame the image is gone; a link error sends the device
    // back to block 0, which must not read from it.
    UpdatePanel panel(writeImage(56));
    QSignalSpy tx(&panel, &UpdatePanel::usbTxData);
    whenModal<CCUsbLoading>([](CCUsbLoading *box) { box->accept(); });
    panel.onUsbRead(EmulatedUpdateMode::blockRequest(0));
    panel.onUsbRead(EmulatedUpdateMode::blockRequest(1));
    QCOMPARE(tx.count(), 2);
    QCOMPARE(panel.imageBytes(), 0);
    panel.onUsbError();
    QCOMPARE(panel.expected(), 0);
    panel.onUsbRead(EmulatedUpdateMode::blockRequest(0));
    QCOMPARE(tx.count(), 2);
}

void TestUpdatePanel::destroyingClosesTheDevice()
{
    EmulatorFixture emu(Model::F5);
    emu->setBootInUpdateMode(true);
    auto *panel = new UpdatePanel(writeImage(1001));
    QTRY_VERIFY(panel->isLinked());
    QCOMPARE(emu->openHandleCount(), 1);
    delete panel;
    // The worker closes it as its thread ends.
    QTRY_COMPARE(emu->openHandleCount(), 0);
}

void TestUpdatePanel::modelButtons()
{
    EmulatorFixture emu(Model::F5);
    UpdatePanel panel(writeImage(100));
    panel.show();
    QCOMPARE(panel.size(), QSize(800, 600));
    QCOMPARE(panel.selection(), Model::F5);
    QVERIFY(panel.modelButton(Model::F5)->isChecked());
    QTest::mouseClick(panel.modelButton(Model::V7), Qt::LeftButton);
    QCOMPARE(panel.selection(), Model::V7);
    QVERIFY(!panel.modelButton(Model::F5)->isChecked());
    QTest::mouseClick(panel.modelButton(Model::V7), Qt::LeftButton);
    QCOMPARE(panel.selection(), Select(0));
    // Placed on paint: a grid of three columns, R3Lite in the last free cell.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.repaint();
    QCOMPARE(panel.modelButton(Model::R3)->pos(), QPoint(160, 192));
    QCOMPARE(panel.modelButton(Model::ORBI59)->pos(), QPoint(480, 252));
    QCOMPARE(panel.modelButton(Model::H2)->pos(), QPoint(320, 372));
    QCOMPARE(panel.modelButton(Model::R3Lite)->pos(), QPoint(480, 372));
    QCOMPARE(panel.okButton()->pos(), QPoint(320, 432));
}

// On 1920 x 1080 at 200 % the panel (800 x 600) opens within the screen,
// its close button whole, and the bars bring every button and the logo into
// view, their texts whole on the pixels.
void TestUpdatePanel::withinASmallScreen()
{
    const QRect room = laptopScreens().last().room;
    const ScreenRoom screen(room);
    EmulatorFixture emu(Model::F5);
    UpdatePanel panel(writeImage(100));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.repaint();
    QVERIFY(room.contains(panel.frameGeometry()));
    QVERIFY(reachableIn(&panel, panel.titleBar()->closeButton(), panel.rect()));
    ContentScroller *scroller = panel.contentScroller();
    QVERIFY(scroller);
    const QList<QWidget *> leaves = leavesToReach(&panel, scroller);
    QVERIFY(leaves.contains(panel.okButton()));
    const QStringList faults = viewFaults(&panel, scroller, leaves, [](QWidget *w) {
        return QLatin1String(w->metaObject()->className());
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// The panel's stop, its worker held in a device call, waits for nothing and
// the event loop runs on; once the write returns the worker, its thread and
// the handle go.
void TestUpdatePanel::stopWhileWriteHeld()
{
    EmulatorFixture emu(Model::F5);
    emu->setBootInUpdateMode(true);
    // Every poll asks the boot loader for the first block.
    checkStopLeavesHeldWorker(emu.amp(), std::make_unique<UpdatePanel>(writeImage(1001)));
}

QTEST_MAIN(TestUpdatePanel)
#include "tst_updatepanel.moc"
