/*
 * Tests the emulated firmware update at two levels. The first tests drive an EmulatedUpdateMode
 * directly with 64-byte legacy reports; the later ones go through an EmulatedAmplifier, some
 * installed from environment variables, and check which product id can be opened. The helpers
 * build the exchange: FC polls, FD carries a numbered block, FE gives the image sum and FF ends
 * the update. The block requests that come back are compared with blockRequest(). Update state
 * that must outlast an amplifier object travels through a state file in a temporary directory.
 */
#include "emulatedamplifier.h"
#include "emulatedupdatemode.h"
#include "emulatorinstaller.h"
#include "protocol.h"
#include "reportbytes.h"

#include <QTemporaryDir>
#include <QtTest>

// The emulated amplifier's firmware-update mode: its boot loader's exchange
// and how the device moves between the normal and the update product id.
class TestEmulatedUpdateMode : public QObject
{
    Q_OBJECT
private slots:
    void transfer();
    void refusals_data();
    void refusals();
    void updateRequestMovesToUpdateId();
    void modeKeptAcrossRuns();
    void startsInUpdateModeFromEnvironment();
    void updateStartOnlyUntilAnUpdateCompleted_data();
    void updateStartOnlyUntilAnUpdateCompleted();
};

using ReportBytes::hex;

// A legacy report as the tool writes it, report id removed.
static QByteArray legacy(const QByteArray &payload)
{
    // The layout is a length byte, the payload, the payload's 8-bit sum and zeros up to 64 bytes,
    // so a payload may have at most 62 bytes. FC alone becomes 01 FC FC and 61 zeros.
    QByteArray r(1, char(payload.size()));
    r += payload;
    quint8 sum = 0;
    for (char c : payload)
        sum = quint8(sum + quint8(c));
    r.append(char(sum));
    return r + QByteArray(64 - r.size(), '\0');
}

static QByteArray block(int n, const QByteArray &data56)
{
    // The block number goes high byte first. With 56 data bytes the payload is 59 bytes long,
    // which puts its sum at offset 60 of the report.
    QByteArray payload = hex("FD");
    payload.append(char(n >> 8)).append(char(n & 0xFF)).append(data56);
    return legacy(payload);
}

static QByteArray request(int n)
{
    return EmulatedUpdateMode::blockRequest(n);
}

void TestEmulatedUpdateMode::transfer()
{
    EmulatedUpdateMode mode;
    mode.enter();
    QCOMPARE(mode.receive(legacy(hex("FC"))), QVector<QByteArray>{request(0)});
    QCOMPARE(request(0).left(5), hex("03 FF 00 00 FF"));
    // The fifth byte is the 8-bit sum of the three before it: FF + 01 + 02 = 0x102, kept as 02.
    QCOMPARE(request(0x0102).left(5), hex("03 FF 01 02 02"));
    const QByteArray a(56, char(0x11));
    const QByteArray b = QByteArray(3, char(0x22)) + QByteArray(53, '\0');
    QCOMPARE(mode.receive(block(0, a)), QVector<QByteArray>{request(1)});
    QCOMPARE(mode.receive(block(1, b)), QVector<QByteArray>{request(2)});
    // Padding zeros do not change the running sum: 56 * 0x11 + 3 * 0x22.
    const quint8 sum = quint8(56 * 0x11 + 3 * 0x22);
    // A matching sum is answered with a request for block 0xFFFF, but the update counts as
    // finished only after the FF frame, which gets no answer.
    QCOMPARE(mode.receive(legacy(hex("FE") + char(sum))), QVector<QByteArray>{request(0xFFFF)});
    QVERIFY(!mode.finished());
    QVERIFY(mode.receive(legacy(hex("FF"))).isEmpty());
    QVERIFY(mode.finished());
    QCOMPARE(mode.receivedImage(), a + b);
    QCOMPARE(mode.completedUpdates(), 1);
    QVERIFY(mode.violations().isEmpty());
}

void TestEmulatedUpdateMode::refusals_data()
{
    QTest::addColumn<QByteArray>("report");
    QByteArray badSum = block(0, QByteArray(56, char(1)));
    // Offset 60 is the sum byte: FD + 56 * 1 = 0x135 is kept as 35 and becomes 36 here.
    badSum[60] = char(badSum[60] + 1);
    QTest::newRow("block sum") << badSum;
    // Block 1 is due when this arrives, since refusals() has already delivered block 0.
    QTest::newRow("block out of order") << block(2, QByteArray(56, char(1)));
    // The one block taken by then sums to 56 * 1 = 0x38, not 0.
    QTest::newRow("end frame with wrong image sum") << legacy(hex("FE 00"));
    QTest::newRow("final frame before the end frame") << legacy(hex("FF"));
}

void TestEmulatedUpdateMode::refusals()
{
    QFETCH(QByteArray, report);
    EmulatedUpdateMode mode;
    mode.enter();
    mode.receive(legacy(hex("FC")));
    mode.receive(block(0, QByteArray(56, char(1))));
    // A refusal shows as silence plus exactly one logged violation, with the transfer left
    // unfinished.
    QVERIFY(mode.receive(report).isEmpty());
    QVERIFY(!mode.finished());
    QCOMPARE(mode.violations().size(), 1);
    // A poll starts the transfer over.
    QCOMPARE(mode.receive(legacy(hex("FC"))), QVector<QByteArray>{request(0)});
    QCOMPARE(mode.nextBlock(), 0);
}

void TestEmulatedUpdateMode::updateRequestMovesToUpdateId()
{
    EmulatedAmplifier amp(Model::W47);
    amp.hidInit();
    const int normal = amp.open(Usb::VendorId, Usb::ProductNormal);
    QVERIFY(normal > 0);
    QCOMPARE(amp.open(Usb::VendorId, Usb::ProductUpdate), -1);
    // The leading zero is the report id, which turns the 64-byte report into a 65-byte write. The
    // write still succeeds on the normal handle; that handle goes dead afterwards, because the
    // device has moved to the other product id.
    const QByteArray write = QByteArray(1, '\0') + legacy(hex("14"));
    QCOMPARE(amp.write(normal, reinterpret_cast<const unsigned char *>(write.constData()), 65), 65);
    QVERIFY(amp.inUpdateMode());
    QCOMPARE(amp.updateRequests(), 1);
    unsigned char buf[64];
    QCOMPARE(amp.read(normal, buf, 64), -1);
    amp.close(normal);
    QCOMPARE(amp.open(Usb::VendorId, Usb::ProductNormal), -1);
    const int update = amp.open(Usb::VendorId, Usb::ProductUpdate);
    QVERIFY(update > 0);
    amp.setNonblocking(update, 1);

    auto send = [&amp, update](const QByteArray &report) {
        const QByteArray w = QByteArray(1, '\0') + report;
        amp.write(update, reinterpret_cast<const unsigned char *>(w.constData()), 65);
    };
    send(legacy(hex("FC")));
    QCOMPARE(amp.read(update, buf, 64), 64);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buf), 64), request(0));
    send(block(0, QByteArray(56, char(2))));
    // The image is one block of 56 bytes of value 2, so its sum is 112.
    send(legacy(hex("FE") + char(quint8(112))));
    send(legacy(hex("FF")));
    // The new firmware boots on the normal id.
    QVERIFY(!amp.inUpdateMode());
    // The requests for block 1 and block 0xFFFF were not read, yet this read fails: leaving update
    // mode ends the handle.
    QCOMPARE(amp.read(update, buf, 64), -1);
    amp.close(update);
    QVERIFY(amp.open(Usb::VendorId, Usb::ProductNormal) > 0);
    QVERIFY2(amp.violations().isEmpty(), qPrintable(amp.violations().join("; ")));
}

void TestEmulatedUpdateMode::modeKeptAcrossRuns()
{
    QTemporaryDir dir;
    const QString state = dir.filePath("amp.state");
    {
        EmulatedAmplifier amp(Model::F5, state);
        QVERIFY(!amp.inUpdateMode());
        // Leaving this scope ends the first run; the pending mode reaches the next object through
        // the state file.
        amp.setBootInUpdateMode(true);
    }
    {
        // Started normally, the unfinished update is still pending.
        EmulatedAmplifier amp(Model::F5, state);
        amp.setBootInUpdateMode(false);
        QVERIFY(amp.inUpdateMode());
        amp.hidInit();
        const int h = amp.open(Usb::VendorId, Usb::ProductUpdate);
        QVERIFY(h > 0);
        // A block of 56 zeros sums to 0, so the end frame FE 00 is correct here and the update
        // completes.
        for (const QByteArray &r : {legacy(hex("FC")), block(0, QByteArray(56, '\0')),
                                    legacy(hex("FE 00")), legacy(hex("FF"))}) {
            const QByteArray w = QByteArray(1, '\0') + r;
            amp.write(h, reinterpret_cast<const unsigned char *>(w.constData()), 65);
        }
        QVERIFY(!amp.inUpdateMode());
        amp.close(h);
    }
    EmulatedAmplifier amp(Model::F5, state);
    QVERIFY(!amp.inUpdateMode());
}

void TestEmulatedUpdateMode::startsInUpdateModeFromEnvironment()
{
    qputenv("KORVEX_AMP_EMULATOR", "H2:update");
    QVERIFY(EmulatorInstaller::installFromEnvironment());
    EmulatedAmplifier *amp = EmulatorInstaller::installed();
    QVERIFY(amp->inUpdateMode());
    amp->hidInit();
    QCOMPARE(amp->open(Usb::VendorId, Usb::ProductNormal), -1);
    QVERIFY(amp->open(Usb::VendorId, Usb::ProductUpdate) > 0);
    EmulatorInstaller::uninstall();
    // The variable belongs to the whole process, so it has to go before another test reads it.
    qunsetenv("KORVEX_AMP_EMULATOR");
}

void TestEmulatedUpdateMode::updateStartOnlyUntilAnUpdateCompleted_data()
{
    QTest::addColumn<QByteArrayList>("firstRun"); // reports the first run's boot loader takes
    QTest::addColumn<QByteArray>("sidecar"); // written instead of a first run when set
    QTest::addColumn<bool>("updateMode"); // of the next run started with ":update"
    const QByteArray whole = block(0, QByteArray(56, char(3)));
    // 56 * 3 = 168 = 0xA8 still fits in one byte. The "image refused" row sends 00 in its place.
    const QByteArray end = legacy(hex("FE") + char(quint8(56 * 3)));
    QTest::newRow("update completed")
            << QByteArrayList{legacy(hex("FC")), whole, end, legacy(hex("FF"))} << QByteArray()
            << false;
    QTest::newRow("transfer broken off")
            << QByteArrayList{legacy(hex("FC")), whole, end} << QByteArray() << true;
    QTest::newRow("image refused") << QByteArrayList{legacy(hex("FC")), whole, legacy(hex("FE 00"))}
                                   << QByteArray() << true;
    // An empty list still makes a first run: it enters update mode, opens the update id and closes
    // it without sending a report.
    QTest::newRow("no update asked for") << QByteArrayList() << QByteArray() << true;
    // A state kept before the count was recorded has completed none.
    QTest::newRow("earlier state, normal mode") << QByteArrayList() << QByteArray("0\n") << true;
}

// The restarted tool inherits ":update": an amplifier that has taken a whole
// image boots its new firmware, whatever the start asks.
void TestEmulatedUpdateMode::updateStartOnlyUntilAnUpdateCompleted()
{
    QFETCH(QByteArrayList, firstRun);
    QFETCH(QByteArray, sidecar);
    QFETCH(bool, updateMode);
    QTemporaryDir dir;
    const QString state = dir.filePath("amp.state");
    // The sidecar is the state path plus ".update". Its QFile leaves scope, and is thereby flushed
    // and closed, before the amplifier under test is created.
    if (!sidecar.isEmpty()) {
        QFile file(state + ".update");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(sidecar);
    } else {
        EmulatedAmplifier amp(Model::F5, state);
        amp.setBootInUpdateMode(true);
        amp.hidInit();
        const int h = amp.open(Usb::VendorId, Usb::ProductUpdate);
        QVERIFY(h > 0);
        for (const QByteArray &r : firstRun) {
            const QByteArray w = QByteArray(1, '\0') + r;
            amp.write(h, reinterpret_cast<const unsigned char *>(w.constData()), 65);
        }
        amp.close(h);
    }

    qputenv("KORVEX_AMP_EMULATOR", "F5:update");
    qputenv("KORVEX_AMP_EMULATOR_STATE", state.toLocal8Bit());
    QVERIFY(EmulatorInstaller::installFromEnvironment());
    EmulatedAmplifier *amp = EmulatorInstaller::installed();
    // Results are collected now and compared after the cleanup: a failing QCOMPARE returns from
    // the function and would leave the emulator and both variables in place for later tests.
    const bool inUpdateMode = amp->inUpdateMode();
    amp->hidInit();
    const int normal = amp->open(Usb::VendorId, Usb::ProductNormal);
    const int update = amp->open(Usb::VendorId, Usb::ProductUpdate);
    EmulatorInstaller::uninstall();
    qunsetenv("KORVEX_AMP_EMULATOR");
    qunsetenv("KORVEX_AMP_EMULATOR_STATE");
    QCOMPARE(inUpdateMode, updateMode);
    // Exactly one of the two product ids may open, and it must agree with the mode.
    QCOMPARE(normal > 0, !updateMode);
    QCOMPARE(update > 0, updateMode);
}

QTEST_MAIN(TestEmulatedUpdateMode)
#include "tst_emulatedupdatemode.moc"
