/*
 * Drives the update worker by hand, one UsbReadAnd call per timer tick, and judges it by the
 * reports the emulated amplifier logged and by the signals it raised. The tests put the emulator
 * in update mode before UsbInit, because the worker does not open a device in normal mode. A tick
 * reads first and polls only while no block request has been seen; that state lives in
 * deviceReadyFlags until the next UsbInit clears it. Writes take a separate path through
 * onUsbTxData.
 */
#include "emulatorfixture.h"
#include "protocol.h"
#include "report.h"
#include "reportbytes.h"
#include "usbthreadupdate.h"

#include <QSignalSpy>
#include <QtTest>

// The update worker driven tick by tick against the emulated amplifier in
// firmware-update mode.
class TestUsbThreadUpdate : public QObject
{
    Q_OBJECT
private slots:
    void opensOnlyTheUpdateProductId();
    void pollsUntilBlockRequest_data();
    void pollsUntilBlockRequest();
    void readErrorReportsAndDoesNotPoll();
    void reopenResumesPolling();
    void closedDeviceWritesNothing();
    void writesPanelReports();
};

using ReportBytes::hex;
using ReportBytes::padded;

// Matches on the first three bytes alone, so the padding behind them does not matter. The count
// runs from the last clearLog.
static int polls(const EmulatedAmplifier &amp)
{
    int n = 0;
    for (const AmpRequest &r : amp.received()) {
        if (r.report.left(3) == hex("01 FC FC"))
            ++n;
    }
    return n;
}

void TestUsbThreadUpdate::opensOnlyTheUpdateProductId()
{
    // Declared before the worker, so the worker is destroyed first, while the emulator still
    // exists.
    EmulatorFixture emu(Model::F5);
    UsbThreadUpdate worker;
    QSignalSpy opened(&worker, &UsbThreadUpdate::usbInitFinish);
    worker.UsbInit(); // normal mode: nothing on 0x584F
    QVERIFY(!worker.isOpen());
    QCOMPARE(opened.count(), 0);

    emu->setBootInUpdateMode(true);
    worker.UsbInit();
    QVERIFY(worker.isOpen());
    QCOMPARE(opened.count(), 1);
    worker.UsbInit(); // a re-open replaces the handle
    QCOMPARE(emu->openHandleCount(), 1);
    QVERIFY2(emu->violations().isEmpty(), emu.violationText());
}

void TestUsbThreadUpdate::pollsUntilBlockRequest_data()
{
    QTest::addColumn<QByteArray>("injected");
    QTest::addColumn<bool>("emitted");
    // FF + 00 + 01 = 0x100: sum byte 00.
    QTest::newRow("request with right sum") << hex("03 FF 00 01 00") << true;
    // FF + 00 + 00 = 0xFF, but the row carries 05. The request still ends the polling; only
    // readData is withheld.
    QTest::newRow("request with wrong sum") << hex("03 FF 00 00 05") << false;
}

void TestUsbThreadUpdate::pollsUntilBlockRequest()
{
    QFETCH(QByteArray, injected);
    QFETCH(bool, emitted);
    EmulatorFixture emu(Model::W47);
    emu->setBootInUpdateMode(true);
    UsbThreadUpdate worker;
    worker.UsbInit();
    QSignalSpy reads(&worker, &UsbThreadUpdate::readData);
    // A device that does not answer yet: the worker polls on every tick.
    emu->dropAnswers(3);
    // Three ticks match the three dropped answers, so each one finds nothing to read and polls
    // again.
    for (int i = 0; i < 3; ++i)
        worker.UsbReadAnd();
    QCOMPARE(polls(emu.amp()), 3);
    QCOMPARE(emu->received().first().report, padded(hex("01 FC FC")));
    QVERIFY(reads.isEmpty());

    emu->injectAnswer(injected);
    emu->clearLog();
    worker.UsbReadAnd();
    QVERIFY(worker.deviceReadyFlags() & UsbThreadUpdate::FirstBlockRequested);
    QCOMPARE(reads.count(), emitted ? 1 : 0);
    if (emitted)
        QCOMPARE(reads.first().at(0).toByteArray(), padded(injected));
    // Once any request was seen the worker only reads.
    emu->clearLog();
    // Drops whatever the previous tick logged, so the zero below covers just the two ticks that
    // follow.
    worker.UsbReadAnd();
    worker.UsbReadAnd();
    QCOMPARE(polls(emu.amp()), 0);
}

void TestUsbThreadUpdate::readErrorReportsAndDoesNotPoll()
{
    EmulatorFixture emu(Model::G9);
    emu->setBootInUpdateMode(true);
    UsbThreadUpdate worker;
    worker.UsbInit();
    QSignalSpy errors(&worker, &UsbThreadUpdate::usbError);
    // Unplugged after the open, so it is the read on an open handle that fails, and the tick ends
    // there without a poll.
    emu->unplug();
    worker.UsbReadAnd();
    QCOMPARE(errors.count(), 1);
    QCOMPARE(polls(emu.amp()), 0);
}

void TestUsbThreadUpdate::reopenResumesPolling()
{
    EmulatorFixture emu(Model::G9);
    emu->setBootInUpdateMode(true);
    UsbThreadUpdate worker;
    worker.UsbInit();
    worker.UsbReadAnd();
    worker.UsbReadAnd(); // reads the block-0 request: polling ends
    QVERIFY(worker.deviceReadyFlags() & UsbThreadUpdate::FirstBlockRequested);
    worker.UsbInit();
    // If the flag survived the reopen, the worker would only read and the next tick would send no
    // poll.
    QCOMPARE(worker.deviceReadyFlags(), 0);
    emu->clearLog();
    worker.UsbReadAnd();
    QCOMPARE(polls(emu.amp()), 1);
}

void TestUsbThreadUpdate::closedDeviceWritesNothing()
{
    EmulatorFixture emu(Model::F5);
    emu->setBootInUpdateMode(true);
    UsbThreadUpdate worker;
    QSignalSpy errors(&worker, &UsbThreadUpdate::usbError);
    // Covers both closed states: before the first open here, and after UsbClose below.
    worker.onUsbTxData(padded(hex("00 01 FF FF"), Report::WriteSize));
    worker.UsbReadAnd();
    worker.UsbInit();
    worker.UsbClose();
    worker.onUsbTxData(padded(hex("00 01 FF FF"), Report::WriteSize));
    QVERIFY(emu->received().isEmpty());
    QCOMPARE(errors.count(), 0);
    QVERIFY2(emu->violations().isEmpty(), emu.violationText());
}

void TestUsbThreadUpdate::writesPanelReports()
{
    EmulatorFixture emu(Model::F5);
    emu->setBootInUpdateMode(true);
    UsbThreadUpdate worker;
    worker.UsbInit();
    QSignalSpy errors(&worker, &UsbThreadUpdate::usbError);
    // FE + 10 = 0x10E, so the sum byte is 0E. The leading 00 is not part of what the amplifier
    // logs, hence mid(1) below.
    const QByteArray frame = padded(hex("00 02 FE 10 0E"), Report::WriteSize);
    worker.onUsbTxData(frame);
    QCOMPARE(emu->received().size(), 1);
    QCOMPARE(emu->received().first().report, frame.mid(1));
    worker.onUsbTxData(frame.left(10)); // not a write form: refused
    QCOMPARE(emu->received().size(), 1);
    emu->unplug();
    worker.onUsbTxData(frame);
    // The spy spans all three writes, so the refused short frame adds no error to the one from the
    // unplugged device.
    QCOMPARE(errors.count(), 1);
}

QTEST_MAIN(TestUsbThreadUpdate)
#include "tst_usbthreadupdate.moc"
