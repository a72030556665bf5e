#include "appvar.h"
#include "deviceinfo.h"
#include "dspcommunicator.h"
#include "emulatorfixture.h"
#include "heldwrites.h"
#include "hidbackend.h"
#include "modelflags.h"
#include "protocol.h"
#include "report.h"
#include "reportbytes.h"
#include "usbthread.h"

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>

// The worker driven tick by tick (or by a timer) against the emulated amplifier.
class TestUsbThread : public QObject
{
    Q_OBJECT
private slots:
    // Rows expect the debug lines of korvex.usb.
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("korvex.usb.debug=true"));
    }
    void init();
    void linkUpAtTick51();
    void ticks0And50NeverWriteRing();
    void waitEndsOn499thServicingTick();
    void anyReportEndsWait();
    void voidSlotSkippedSameTick();
    void errorsLeaveTick_data();
    void errorsLeaveTick();
    void dueReportGoesOutBetweenTicks();
    void chainCostsOneTickPerRequest();
    void eqResetPause();
    void slotReports_data();
    void slotReports();
    void legacyForms_data();
    void legacyForms();
    void legacyTicks();
    void closedHandle();
    void nameTables();
    void reopenKeepsOneHandle();
    void updateFire();
    void handshakeTicks();
    void timerDrivenKeepAlive();
    void handedValuesNotGlobals_data();
    void handedValuesNotGlobals();
    void heldWriteBlocksNoOwnerCall();
    void releasedWriteKeepsThePeriod_data();
    void releasedWriteKeepsThePeriod();
    void shortCallsKeepARequestATick_data();
    void shortCallsKeepARequestATick();
    void stoppedWorkerRunsNothingQueued();
    void stoppedWorkerTellsNothing();
    void deliveryGoesOnPastLostAnswers_data();
    void deliveryGoesOnPastLostAnswers();
    void stopOfAnEndedThread();
    void stopWhileTheThreadEnds_data();
    void stopWhileTheThreadEnds();
    void exitWaitIsBounded();
};

using ReportBytes::framed;
using ReportBytes::hex;
using ReportBytes::padded;

// One tick; returns the reports the amplifier received during it.
static QVector<AmpRequest> step(UsbThread &worker, EmulatedAmplifier &amp)
{
    const int before = amp.received().size();
    worker.UsbReadAnd();
    return amp.received().mid(before);
}

static void tickTo(UsbThread &worker, EmulatedAmplifier &amp, int tick)
{
    for (int guard = 0; worker.currentTick() != tick && guard < 200; ++guard)
        step(worker, amp);
}

static void pushSources(UsbThread &worker, int count)
{
    for (int i = 0; i < count; ++i)
        worker.onSrcChange(i % 6);
}

// An EQ band write of its own target for each i below 310 (10 outputs x 31
// bands), so that none merges with another.
static QByteArray distinctWrite(int i)
{
    return framed(hex("02 10 00 00") + QByteArray(1, char(1 + i % 10)) + QByteArray(1, char(i / 10))
                  + hex("00 E8 03 B0 01 96 00"));
}

static void pushDistinct(UsbThread &worker, int count, int first = 0)
{
    for (int i = first; i < first + count; ++i)
        worker.onInputMatric(distinctWrite(i));
}

void TestUsbThread::init()
{
    linkType = Report::LinkFramed;
    deviceInfo.clear();
    selectedModel = 0;
}

void TestUsbThread::linkUpAtTick51()
{
    EmulatorFixture amp(Model::F5);
    UsbThread worker;
    QSignalSpy finished(&worker, &UsbThread::usbInitFinish);
    QCOMPARE(worker.UsbInit(), 0);
    QCOMPARE(finished.size(), 1);
    QSignalSpy read(&worker, &UsbThread::readData);
    for (int tick = 0; tick <= 51; ++tick) {
        QCOMPARE(worker.currentTick(), tick);
        const QVector<AmpRequest> written = step(worker, amp.amp());
        if (tick == 0) {
            QCOMPARE(written.size(), 1);
            QCOMPARE(written[0].report, framed("01 66"));
        } else if (tick == 51) {
            QCOMPARE(written.size(), 1);
            QCOMPARE(written[0].report, padded(hex("A5 5A 06 00 01 80 00 00 00 00 BB E7")));
        } else {
            QVERIFY2(written.isEmpty(), qPrintable(QString::number(tick)));
        }
        if (tick == 50)
            QCOMPARE(worker.handshake(), 4u);
    }
    QCOMPARE(read.size(), 1); // the keep-alive answer
    step(worker, amp.amp());
    QCOMPARE(read.size(), 2);
    QCOMPARE(read[1][0].toByteArray().left(11), hex("A5 5A 37 00 81 00 80 00 00 00 00"));
    // Once per opening: the next cycle's tick 50 asks nothing.
    tickTo(worker, amp.amp(), 50);
    QVERIFY(step(worker, amp.amp()).isEmpty());
    QCOMPARE(worker.pendingCount(), 0);
    QVERIFY2(amp->violations().isEmpty(), amp.violationText());
}

void TestUsbThread::ticks0And50NeverWriteRing()
{
    EmulatorFixture amp(Model::F5);
    UsbThread worker;
    worker.UsbInit();
    pushDistinct(worker, 300);
    int ringWrites = 0;
    for (int n = 0; n < 2 * UsbThread::CycleTicks + 5; ++n) {
        const int tick = worker.currentTick();
        const QVector<AmpRequest> written = step(worker, amp.amp());
        QVERIFY(written.size() <= 1);
        if (tick == 0) {
            QCOMPARE(written.size(), 1);
            QCOMPARE(int(written[0].command), int(Cmd::KeepAlive));
        } else if (tick == 50) {
            QVERIFY(written.isEmpty());
        } else {
            // Every report is answered at once, so every other tick writes one.
            QCOMPARE(written.size(), 1);
            ++ringWrites;
        }
    }
    QCOMPARE(worker.pendingCount(), 300 + 1 - ringWrites);
    QVERIFY2(amp->violations().isEmpty(), amp.violationText());
}

void TestUsbThread::waitEndsOn499thServicingTick()
{
    EmulatorFixture amp(Model::F5);
    UsbThread worker;
    worker.UsbInit();
    step(worker, amp.amp()); // tick 0: keep-alive
    amp->dropAnswers(1, Cmd::Source);
    worker.onSrcChange(1);
    pushDistinct(worker, 1);
    QCOMPARE(step(worker, amp.amp()).size(), 1); // tick 1: first report, never answered
    QCOMPARE(worker.answerWaitLeft(), 499);
    int servicing = 0;
    for (int guard = 0; guard < 2000; ++guard) {
        const int tick = worker.currentTick();
        const bool servicingTick = tick != 0 && tick != 50 && worker.pendingCount() > 0;
        const QVector<AmpRequest> written = step(worker, amp.amp());
        if (servicingTick)
            ++servicing;
        if (servicing < 499)
            QVERIFY2(written.isEmpty(), qPrintable(QString::number(servicing)));
        if (servicing == 499) {
            QVERIFY(!worker.isAwaitingAnswer());
            QVERIFY(written.isEmpty());
        }
        if (servicing == 500) {
            QCOMPARE(written.size(), 1);
            QCOMPARE(int(written[0].command), int(Cmd::Eq));
            return;
        }
    }
    QFAIL("the wait never ended");
}

void TestUsbThread::anyReportEndsWait()
{
    EmulatorFixture amp(Model::F5);
    UsbThread worker;
    worker.UsbInit();
    QSignalSpy read(&worker, &UsbThread::readData);
    step(worker, amp.amp());
    step(worker, amp.amp()); // keep-alive answer read
    amp->dropAnswers(1, Cmd::Source);
    // The first goes out at once (the last tick wrote nothing) and is never
    // answered; the second waits.
    const int before = amp->received().size();
    worker.onSrcChange(1);
    pushDistinct(worker, 1);
    QCOMPARE(amp->received().size(), before + 1);
    QVERIFY(step(worker, amp.amp()).isEmpty());
    QVERIFY(step(worker, amp.amp()).isEmpty());
    QVERIFY(worker.isAwaitingAnswer());
    // A legacy report with a wrong sum is dropped, yet ends the wait on this tick.
    amp->injectAnswer(hex("03 01 02 03 07"));
    const int readsBefore = read.size();
    QCOMPARE(step(worker, amp.amp()).size(), 1);
    QCOMPARE(read.size(), readsBefore);
    // A good legacy report is passed on (behind the acknowledgement just queued).
    amp->injectAnswer(hex("03 01 02 03 06"));
    step(worker, amp.amp());
    step(worker, amp.amp());
    QCOMPARE(read.size(), readsBefore + 2);
    QCOMPARE(read.last()[0].toByteArray(), padded(hex("03 01 02 03 06")));
}

void TestUsbThread::voidSlotSkippedSameTick()
{
    EmulatorFixture amp(Model::F5);
    UsbThread worker;
    worker.UsbInit();
    step(worker, amp.amp());
    worker.onSrcChange(1);
    QByteArray voidSlot(UsbThread::SlotSize, '\0');
    voidSlot[1] = char(0xFF);
    voidSlot[2] = char(0xFF);
    worker.usbEnqueue(reinterpret_cast<const uint8_t *>(voidSlot.constData()));
    worker.onAutoMuteAndLp(hex("07 57 82"));
    QCOMPARE(step(worker, amp.amp()).size(), 1);
    QCOMPARE(worker.pendingCount(), 3);
    const QVector<AmpRequest> written = step(worker, amp.amp());
    QCOMPARE(written.size(), 1);
    QCOMPARE(int(written[0].command), int(Cmd::AutoMute));
    QCOMPARE(worker.pendingCount(), 1);
    QCOMPARE(step(worker, amp.amp()).size(), 1); // the power-save report

    // A ring of void slots only ends empty, with nothing written.
    worker.usbEnqueue(reinterpret_cast<const uint8_t *>(voidSlot.constData()));
    QVERIFY(step(worker, amp.amp()).isEmpty());
    QCOMPARE(worker.pendingCount(), 0);
    QVERIFY2(amp->violations().isEmpty(), amp.violationText());
}

void TestUsbThread::errorsLeaveTick_data()
{
    QTest::addColumn<bool>("readFails");
    QTest::newRow("read error") << true;
    QTest::newRow("keep-alive write error") << false;
}

void TestUsbThread::errorsLeaveTick()
{
    QFETCH(bool, readFails);
    EmulatorFixture amp(Model::F5);
    UsbThread worker;
    worker.UsbInit();
    QSignalSpy error(&worker, &UsbThread::usbError);
    if (readFails)
        amp->unplug();
    else
        amp->setShortWrites(-1, 1);
    worker.UsbReadAnd();
    QCOMPARE(error.size(), 1);
    QCOMPARE(worker.currentTick(), 0);
    if (!readFails) {
        // The same tick runs again: this time the keep-alive goes out.
        QCOMPARE(step(worker, amp.amp()).size(), 1);
        QCOMPARE(worker.currentTick(), 1);
    }
}

// Between two ticks a push goes out at once when the period may still write:
// its tick wrote nothing, was not tick 0 or 50, and nothing is awaited.
void TestUsbThread::dueReportGoesOutBetweenTicks()
{
    EmulatorFixture amp(Model::F5);
    UsbThread worker;
    QSignalSpy error(&worker, &UsbThread::usbError);
    worker.UsbInit();
    auto pushed = [&](const std::function<void()> &push) {
        const int before = amp->received().size();
        push();
        return amp->received().mid(before);
    };
    // Before the first tick nothing goes out.
    QVERIFY(pushed([&] { worker.onSrcChange(1); }).isEmpty());
    QCOMPARE(step(worker, amp.amp()).size(), 1); // tick 0: the keep-alive only
    QVERIFY(pushed([&] { pushDistinct(worker, 1); }).isEmpty());
    QCOMPARE(step(worker, amp.amp()).size(), 1); // tick 1: the source
    QCOMPARE(step(worker, amp.amp()).size(), 1); // tick 2: the band
    QVERIFY(step(worker, amp.amp()).isEmpty()); // tick 3: ring empty, period open

    // One write per period: the first push goes out, the second waits.
    const QVector<AmpRequest> first = pushed([&] { pushDistinct(worker, 2, 10); });
    QCOMPARE(first.size(), 1);
    QCOMPARE(first[0].report, distinctWrite(10));
    QCOMPARE(worker.pendingCount(), 1);
    QCOMPARE(step(worker, amp.amp()).size(), 1);
    QVERIFY(step(worker, amp.amp()).isEmpty());

    // Never in the period of tick 50 (which starts the link-up read) or of tick 0.
    tickTo(worker, amp.amp(), 50);
    step(worker, amp.amp());
    QVERIFY(pushed([&] { pushDistinct(worker, 1, 20); }).isEmpty());
    QCOMPARE(step(worker, amp.amp())[0].report, padded(hex("A5 5A 06 00 01 80 00 00 00 00 BB E7")));
    QCOMPARE(step(worker, amp.amp())[0].report, distinctWrite(20));
    tickTo(worker, amp.amp(), 0);
    QCOMPARE(step(worker, amp.amp())[0].command, Cmd::KeepAlive);
    QVERIFY(pushed([&] { pushDistinct(worker, 1, 21); }).isEmpty());
    QCOMPARE(step(worker, amp.amp())[0].report, distinctWrite(21));

    // Never while an answer is awaited.
    QVERIFY(step(worker, amp.amp()).isEmpty());
    amp->dropAnswers(1);
    QCOMPARE(pushed([&] { pushDistinct(worker, 1, 22); }).size(), 1);
    QVERIFY(step(worker, amp.amp()).isEmpty());
    QVERIFY(worker.isAwaitingAnswer());
    QVERIFY(pushed([&] { pushDistinct(worker, 1, 23); }).isEmpty());
    QCOMPARE(worker.pendingCount(), 1);

    // Any report read ends the wait; the waiting report goes out on that tick.
    amp->injectAnswer(hex("03 01 02 03 06"));
    QCOMPARE(step(worker, amp.amp())[0].report, distinctWrite(23));

    // A failed write between ticks is reported like one on a tick.
    QVERIFY(step(worker, amp.amp()).isEmpty());
    QCOMPARE(error.size(), 0);
    amp->setShortWrites(-1, 1);
    pushDistinct(worker, 1, 24);
    QCOMPARE(error.size(), 1);
    QCOMPARE(worker.pendingCount(), 0);

    // A device closed by its owner, or by a re-open that failed, takes nothing
    // between ticks: the report waits in the ring.
    QVERIFY(step(worker, amp.amp()).isEmpty());
    worker.UsbClose();
    pushDistinct(worker, 1, 25);
    QCOMPARE(worker.pendingCount(), 1);
    QCOMPARE(worker.UsbInit(), 0);
    step(worker, amp.amp()); // the keep-alive
    QVERIFY(step(worker, amp.amp()).isEmpty());
    amp->unplug();
    QCOMPARE(worker.UsbInit(), -1);
    pushDistinct(worker, 1, 26);
    QCOMPARE(worker.pendingCount(), 1);
    QCOMPARE(error.size(), 1);
    QVERIFY2(amp->violations().isEmpty(), amp.violationText());
}

// A chain in which each request is sent on the answer to the one before (the
// shape of the link-up read) costs one tick per request: only the keep-alive
// at tick 0 and the start of the link-up read at tick 50 take a tick of their own.
void TestUsbThread::chainCostsOneTickPerRequest()
{
    EmulatorFixture amp(Model::W47);
    UsbThread worker;
    worker.UsbInit();
    tickTo(worker, amp.amp(), 80); // past the first tick 50 and its link-up read
    QCOMPARE(worker.pendingCount(), 0);
    const int requests = 100; // across one tick 0 and one tick 50
    int sent = 0;
    int acknowledged = 0;
    connect(&worker, &UsbThread::readData, this, [&](const QByteArray &r) {
        if (quint8(r[4]) != Report::AnswerWrite)
            return;
        ++acknowledged;
        if (sent < requests)
            worker.onInputMatric(distinctWrite(sent++));
    });
    worker.onInputMatric(distinctWrite(sent++)); // goes out at once: tick 79 wrote nothing
    int steps = 0;
    while (acknowledged < requests && steps < 1000) {
        const int tick = worker.currentTick();
        const bool allSent = sent == requests && !worker.pendingCount();
        const QVector<AmpRequest> written = step(worker, amp.amp());
        ++steps;
        QVERIFY(written.size() <= 1);
        if (tick == 0) {
            QCOMPARE(written.size(), 1);
            QCOMPARE(written[0].command, Cmd::KeepAlive);
        } else {
            QCOMPARE(written.size(), tick == 50 || allSent ? 0 : 1);
        }
    }
    QCOMPARE(acknowledged, requests);
    QCOMPARE(steps, requests + 2);
    QVERIFY2(amp->violations().isEmpty(), amp.violationText());
}

// The device gets 200 ms after an EQ reset before any further report, while
// the sender returns at once.  Both clocks are the emulator's manual one.
void TestUsbThread::eqResetPause()
{
    EmulatorFixture amp(Model::F5);
    amp->setManualClock(true);
    UsbThread worker;
    worker.setClock([&amp] { return amp->now(); });
    DSPCommunicator comm(10, 8);
    connect(&comm, &DSPCommunicator::eqParams_0x16, &worker, &UsbThread::onInputMatric);
    QCOMPARE(worker.UsbInit(), 0);
    constexpr int TickMs = 10;
    auto tickOnce = [&] {
        worker.UsbReadAnd();
        amp->advanceClock(TickMs);
    };
    // Tick 0 of the next cycle falls inside the pause: its keep-alive waits too.
    for (int guard = 0; guard < 200 && worker.currentTick() != 92; ++guard)
        tickOnce();
    QSignalSpy sent(&comm, &DSPCommunicator::eqParams_0x16);
    QElapsedTimer sender;
    sender.start();
    comm.dsp_send_eq_reset_para(0, 1);
    QVERIFY(sender.elapsed() < Cmd::EqResetSettleMs);
    QCOMPARE(sent.size(), 1);
    comm.dsp_send_out_eq_para(0, 3);
    comm.dsp_send_out_eq_para(1, 3);
    for (int guard = 0; guard < 100 && amp.requests(Cmd::Eq).size() < 2; ++guard)
        tickOnce();

    const QVector<AmpRequest> resets = amp.requests(Cmd::EqReset);
    QCOMPARE(resets.size(), 1);
    QCOMPARE(resets[0].report, framed("02 A1 00 00 01 00 00"));
    const QVector<AmpRequest> log = amp->received();
    int after = 0;
    for (const AmpRequest &r : log) {
        if (r.time > resets[0].time || (r.command != Cmd::EqReset && r.time == resets[0].time)) {
            QVERIFY2(r.time - resets[0].time >= Cmd::EqResetSettleMs,
                     qPrintable(QString::number(r.time - resets[0].time)));
            ++after;
        }
    }
    QVERIFY(after >= 2);
    // Held no longer than the first tick after the pause.
    const QVector<AmpRequest> bands = amp.requests(Cmd::Eq);
    QVERIFY(bands[0].time - resets[0].time <= Cmd::EqResetSettleMs + TickMs);
    QVERIFY2(amp->violations().isEmpty(), amp.violationText());
}

void TestUsbThread::slotReports_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QList<QByteArray>>("expected"); // 64-byte reports, in ring order
    QByteArray seq34(34, '\0');
    for (int i = 0; i < 34; ++i)
        seq34[i] = char(i + 1);
    QByteArray swapped;
    for (int k = 0; k < 16; ++k)
        swapped.append(seq34[3 + 2 * k]).append(seq34[2 + 2 * k]);
    QByteArray groupWords;
    for (int k = 1; k <= 16; ++k)
        groupWords.append(char(k)).append(char(0x10));

    QTest::newRow("source 2") << 0
                              << QList<QByteArray>{
                                         padded(hex("A5 5A 07 00 02 A3 00 00 00 02 00 E2 98"))};
    QTest::newRow("source 7 sends 0") << 1 << QList<QByteArray>{framed("02 A3 00 00 00 00 00")};
    QTest::newRow("groups, 34 zero bytes")
            << 2
            << QList<QByteArray>{framed("02 A5 00 00 00 00 00"),
                                 framed(hex("02 A6 00 00 00") + QByteArray(32, '\0'))};
    QTest::newRow("groups, big-endian form")
            << 3
            << QList<QByteArray>{framed("02 A5 00 00 00 02 01"),
                                 framed(hex("02 A6 00 00 00") + swapped)};
    QTest::newRow("groups, ints") << 4
                                  << QList<QByteArray>{framed("02 A5 00 00 00 0F 00"),
                                                       framed(hex("02 A6 00 00 00") + groupWords)};
    QTest::newRow("recall scene 3")
            << 5 << QList<QByteArray>{padded(hex("A5 5A 06 00 01 80 03 FF FF 00 FB B0"))};
    QTest::newRow("save scene 2") << 6
                                  << QList<QByteArray>{framed(hex("02 80 02 FF FF 00")
                                                              + QByteArray("Club")
                                                              + QByteArray(16, '\0'))};
    QTest::newRow("delete scenes 1 and 3")
            << 7 << QList<QByteArray>{framed(hex("02 81 FF 00 FF 05") + QByteArray(20, '\0'))};
    QTest::newRow("factory reset")
            << 8 << QList<QByteArray>{padded(hex("A5 5A 04 00 02 C0 01 00 0F FE"))};
    QTest::newRow("auto-mute and power-save")
            << 9
            << QList<QByteArray>{framed("02 A7 00 00 00 07 00"), framed("02 A8 00 00 00 57 82")};
    QTest::newRow("rename output 3")
            << 10
            << QList<QByteArray>{
                       framed(hex("02 50 00 00 03") + QByteArray("REAR") + QByteArray(16, '\0'))};
    QTest::newRow("link-up read") << 11
                                  << QList<QByteArray>{
                                             padded(hex("A5 5A 06 00 01 80 00 00 00 00 BB E7"))};
}

void TestUsbThread::slotReports()
{
    QFETCH(int, slot);
    QFETCH(QList<QByteArray>, expected);
    EmulatorFixture amp(Model::F5);
    UsbThread worker;
    worker.UsbInit();
    QByteArray gp(34, '\0');
    switch (slot) {
    case 0:
        worker.onSrcChange(2);
        break;
    case 1:
        worker.onSrcChange(7);
        break;
    case 2:
        worker.onGroupsChangeEnv(gp);
        break;
    case 3:
        for (int i = 0; i < 34; ++i)
            gp[i] = char(i + 1);
        worker.onGroupsChangeEnv(gp);
        break;
    case 4: {
        QVector<int> groups{0x1000F};
        for (int k = 1; k <= 16; ++k)
            groups.append(0x1000 + k);
        worker.onGroupsChange(groups);
        break;
    }
    case 5:
        worker.onLoadSingleScene(3);
        break;
    case 6:
        std::memset(sceneNames[2], 0, 20);
        std::memcpy(sceneNames[2], "Club", 4);
        worker.setLinkValues(UsbThread::LinkValues::current());
        worker.onSaveSingleScene(2);
        break;
    case 7:
        worker.onDeleteSingleScene(0x105);
        break;
    case 8:
        worker.onResetDSP();
        break;
    case 9:
        worker.onAutoMuteAndLp(hex("07 57 82"));
        break;
    case 10:
        worker.onChnRename(QByteArray("REAR") + QByteArray(6, '\0'), 3);
        break;
    case 11:
        worker.doWork(88);
        break;
    }
    QCOMPARE(worker.pendingCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(worker.pendingSlot(i), QByteArray(1, '\0') + expected[i]);
    // The device takes each of them without complaint.
    for (int n = 0; n < 2 * expected.size() + 2; ++n)
        step(worker, amp.amp());
    QCOMPARE(worker.pendingCount(), 0);
    QVERIFY2(amp->violations().isEmpty(), amp.violationText());
}

// The forms a device speaking the legacy framing would get (write form, sum last).
void TestUsbThread::legacyForms_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QList<QByteArray>>("expected");
    auto w = [](const char *text) {
        const QByteArray b = hex(text);
        return b + QByteArray(UsbThread::SlotSize - b.size(), '\0');
    };
    QTest::newRow("job 1") << 0 << QList<QByteArray>{w("00 03 0F 4B FF 59")};
    QTest::newRow("job 1, W47") << 1 << QList<QByteArray>{w("00 03 0F 63 FF 71")};
    QTest::newRow("jobs 2 and 3") << 2 << QList<QByteArray>{w("00 01 13 13"), w("00 01 1A 1A")};
    QTest::newRow("recall scene 2")
            << 3 << QList<QByteArray>{w("00 03 0F 4B 02 5C"), w("00 01 13 13")};
    QTest::newRow("save scene 3") << 4 << QList<QByteArray>{w("00 02 0D 03 10")};
    QTest::newRow("delete") << 5 << QList<QByteArray>{w("00 03 1B 05 00 20")};
    QTest::newRow("reset") << 6 << QList<QByteArray>{w("00 01 17 17")};
    QTest::newRow("source 2 maps to 5, 9 to 0")
            << 7 << QList<QByteArray>{w("00 02 10 05 15"), w("00 02 10 00 10")};
    QTest::newRow("auto-mute and power-save") << 8 << QList<QByteArray>{w("00 04 1F 07 57 82 FF")};
    QTest::newRow("channel rename")
            << 9
            << QList<QByteArray>{
                       w("00 16 19 02 52 45 41 52 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                         "00 00 45")};
    QTest::newRow("scene rename")
            << 10
            << QList<QByteArray>{
                       w("00 16 12 01 48 61 6C 6C 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                         "00 00 94")};
    const QByteArray groups = hex("00 28 1E 00 00 24 00 00") + QByteArray(34, '\0') + hex("42");
    QTest::newRow("groups")
            << 11
            << QList<QByteArray>{groups + QByteArray(UsbThread::SlotSize - groups.size(), '\0')};
}

void TestUsbThread::legacyForms()
{
    QFETCH(int, slot);
    QFETCH(QList<QByteArray>, expected);
    EmulatorFixture amp(Model::G9);
    UsbThread worker;
    worker.UsbInit();
    linkType = 0;
    if (slot == 1)
        selectedModel = Model::W47;
    worker.setLinkValues(UsbThread::LinkValues::current());
    switch (slot) {
    case 0:
    case 1:
        worker.doWork(1);
        break;
    case 2:
        worker.doWork(2);
        worker.doWork(3);
        break;
    case 3:
        worker.onLoadSingleScene(2);
        break;
    case 4:
        worker.onSaveSingleScene(3);
        break;
    case 5:
        worker.onDeleteSingleScene(5);
        break;
    case 6:
        worker.onResetDSP();
        break;
    case 7:
        worker.onSrcChange(2);
        worker.onSrcChange(9);
        break;
    case 8:
        worker.onAutoMuteAndLp(hex("07 57 82"));
        break;
    case 9:
        worker.onChnRename(QByteArray("REAR") + QByteArray(6, '\0'), 3);
        break;
    case 10:
        worker.onSetSingleSceneName(QByteArray("Hall"), 1);
        break;
    case 11:
        worker.onGroupsChangeEnv(QByteArray(34, '\0'));
        break;
    }
    QCOMPARE(worker.pendingCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(worker.pendingSlot(i).toHex(' '), expected[i].toHex(' '));
}

void TestUsbThread::legacyTicks()
{
    EmulatorFixture amp(Model::G9);
    UsbThread worker;
    worker.UsbInit();
    linkType = 0;
    deviceInfo = QStringLiteral("NQ.G9 .1");
    worker.setLinkValues(UsbThread::LinkValues::current());
    QCOMPARE(step(worker, amp.amp())[0].report, padded(hex("02 01 03 04")));
    // Without answers, each servicing tick still writes the next report.
    worker.doWork(2);
    worker.doWork(3);
    QCOMPARE(step(worker, amp.amp())[0].report, padded(hex("01 13 13")));
    QCOMPARE(step(worker, amp.amp())[0].report, padded(hex("01 1A 1A")));
    deviceInfo.clear();
    worker.setLinkValues(UsbThread::LinkValues::current());
    tickTo(worker, amp.amp(), 0);
    QCOMPARE(step(worker, amp.amp())[0].report, padded(hex("02 01 02 03")));
}

void TestUsbThread::closedHandle()
{
    UsbThread worker;
    QCOMPARE(worker.UsbInit(), -1); // nothing plugged in (no emulator, no device)
    worker.onSrcChange(1);
    worker.onResetDSP();
    worker.onAutoMuteAndLp(hex("00 1E 00"));
    for (int job : {88, 1, 2, 3})
        worker.doWork(job);
    worker.UsbReadAnd();
    QCOMPARE(worker.pendingCount(), 0);
    // The window path queues regardless; its reports wait for the device.
    worker.onInputMatric(framed("02 A3 00 00 00 01 00"));
    QCOMPARE(worker.pendingCount(), 1);
}

void TestUsbThread::nameTables()
{
    UsbThread worker;
    std::memcpy(sceneNames[6], "SCENE7\0\0", 8);
    const QByteArray before(sceneNames[6], 20);
    worker.onSetSingleSceneName(QByteArray(20, 'x'), 7);
    QCOMPARE(QByteArray(sceneNames[6], 20), before);
    // At most 19 bytes and a terminator, cut at a character boundary.
    worker.onSetSingleSceneName(QByteArray(20, 'y'), 1);
    QCOMPARE(QByteArray(sceneNames[1], 20), QByteArray(19, 'y') + QByteArray(1, '\0'));
    worker.onSetSingleSceneName(QByteArray(18, 'z') + QString::fromUtf8("\u00e9").toUtf8(), 1);
    QCOMPARE(QByteArray(sceneNames[1], 20), QByteArray(18, 'z') + QByteArray(2, '\0'));
    worker.onSetSingleSceneName(QByteArray("Hall"), 1);
    QCOMPARE(QByteArray(sceneNames[1], 20), QByteArray("Hall") + QByteArray(16, '\0'));
    // A closed device takes no name: the rename is refused as a full ring
    // refuses it, the live image keeps the earlier name; chnNames stays.
    std::memcpy(liveAppVar.out[1].name, "FRONT\0\0\0\0\0", AppVarLimits::ChannelNameSize);
    QSignalSpy refused(&worker, &UsbThread::chnRenameRefused);
    worker.onChnRename(QByteArray("SUBWOOFER1"), 2);
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused[0][0].toInt(), 2);
    QCOMPARE(QByteArray(liveAppVar.out[1].name, 6), QByteArray("FRONT\0", 6));
    QCOMPARE(QByteArray(chnNames[1]), QByteArray("CH2"));
    QCOMPARE(worker.pendingCount(), 0);
    QTest::ignoreMessage(QtDebugMsg, "UsbThread::onChnRename error!!!! 17");
    worker.onChnRename(QByteArray("X"), 17);
}

void TestUsbThread::reopenKeepsOneHandle()
{
    EmulatorFixture amp(Model::W47);
    UsbThread worker;
    QCOMPARE(worker.UsbInit(), 0);
    pushSources(worker, 3);
    for (int i = 0; i < 5; ++i)
        step(worker, amp.amp());
    QCOMPARE(worker.UsbInit(), 0);
    QCOMPARE(amp->openHandleCount(), 1);
    QCOMPARE(worker.currentTick(), 0);
    QCOMPARE(worker.pendingCount(), 0);
    QCOMPARE(worker.handshake(), 0u);
    // A failed re-open leaves no handle behind either.
    amp->unplug();
    QCOMPARE(worker.UsbInit(), -1);
    QCOMPARE(amp->openHandleCount(), 0);
    QVERIFY(!worker.isOpen());
    worker.UsbReadAnd(); // a tick on the closed worker does nothing
    amp->replug();
    QCOMPARE(worker.UsbInit(), 0);
    worker.UsbClose();
    QCOMPARE(amp->openHandleCount(), 0);
    QVERIFY2(amp->violations().isEmpty(), amp.violationText());
}

void TestUsbThread::updateFire()
{
    EmulatorFixture amp(Model::G9);
    UsbThread worker;
    worker.UsbInit();
    QSignalSpy fired(&worker, &UsbThread::UpdateFire_14Cmd);
    QSignalSpy error(&worker, &UsbThread::usbError);
    amp->setShortWrites(64, 2);
    worker.onUpdateFire(QString());
    QCOMPARE(fired.size(), 1);
    QCOMPARE(amp->updateRequests(), 1);
    QCOMPARE(amp->received().last().report, padded(hex("01 14 14")));
    QCOMPARE(worker.pendingCount(), 0); // written directly, not through the ring

    // A write that never completes gives up after about a second.
    amp->setShortWrites(0, 1000);
    worker.onUpdateFire(QString());
    QCOMPARE(fired.size(), 1);
    QCOMPARE(error.size(), 1);

    // A worker whose thread is being stopped tries no more: the owner waits.
    QThread thread;
    worker.moveToThread(&thread);
    thread.start();
    amp->setShortWrites(0, 2);
    thread.requestInterruption();
    QMetaObject::invokeMethod(
            &worker, [&worker] { worker.onUpdateFire(QString()); }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    QCOMPARE(fired.size(), 1);
    QCOMPARE(error.size(), 1);
    QCOMPARE(amp->updateRequests(), 1);
    QVERIFY2(amp->violations().isEmpty(), amp.violationText());
}

void TestUsbThread::handshakeTicks()
{
    EmulatorFixture amp(Model::H2);
    UsbThread worker;
    worker.UsbInit();
    QSignalSpy read(&worker, &UsbThread::readData);
    for (int call = 0; call < 11; ++call) {
        const int before = amp->received().size();
        worker.UsbReadAndHandshake();
        const bool written = amp->received().size() > before;
        QCOMPARE(written, call % 5 == 4);
    }
    QCOMPARE(amp->received().first().report, padded(hex("A5 5A 02 00 01 F1 67 21")));
    QCOMPARE(read.size(), 2);
    QCOMPARE(read[0][0].toByteArray().mid(7, 8), QByteArray("H2    01"));
}

// The real arrangement: worker on its own thread, driven by a timer through a
// queued signal; the keep-alive must keep flowing cycle after cycle.
class TickSource : public QObject
{
    Q_OBJECT
signals:
    void usbTask();
};

void TestUsbThread::timerDrivenKeepAlive()
{
    EmulatorFixture amp(Model::J35);
    QThread workerThread;
    auto *worker = new UsbThread;
    worker->moveToThread(&workerThread);
    connect(&workerThread, &QThread::finished, worker, &QObject::deleteLater);
    workerThread.start(QThread::TimeCriticalPriority);
    std::atomic<int> heartbeats{0};
    connect(
            worker, &UsbThread::readData, worker,
            [&](const QByteArray &r) {
                if (r.left(7) == hex("A5 5A 0C 00 81 00 66"))
                    ++heartbeats;
            },
            Qt::DirectConnection);
    QCOMPARE(worker->UsbInit(), 0);

    // The owner's timer runs on a thread of its own, so the test's waiting
    // loop does not throttle it.
    QThread ownerThread;
    TickSource source;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, &source, &TickSource::usbTask);
    connect(&source, &TickSource::usbTask, worker, &UsbThread::UsbReadAnd);
    source.moveToThread(&ownerThread);
    timer.moveToThread(&ownerThread);
    ownerThread.start();
    QMetaObject::invokeMethod(&timer, "start", Q_ARG(int, 1));
    const int cycles = 6;
    QTRY_VERIFY_WITH_TIMEOUT(heartbeats >= cycles, 30000);
    QMetaObject::invokeMethod(&timer, "stop", Qt::BlockingQueuedConnection);
    ownerThread.quit();
    ownerThread.wait();
    workerThread.quit();
    workerThread.wait();
    QVERIFY(amp.requests(Cmd::KeepAlive).size() >= cycles);
    QCOMPARE(amp.requests(Cmd::PresetChunk).size(), 1); // the link-up read, once
    QVERIFY2(amp->violations().isEmpty(), amp.violationText());
}

// The values handed over are what the requests use, whatever the shared
// state says meanwhile: a legacy link with its keep-alive form and scene
// bank, or a framed one with the stored scene name its save carries.
void TestUsbThread::handedValuesNotGlobals_data()
{
    QTest::addColumn<bool>("framedHanded");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("keepAlive");
    const QByteArray legacyBank = hex("00 03 0F 63 FF 71") + QByteArray(59, '\0');
    QTest::newRow("legacy, tagged, W47 handed; framed, untagged, F5 shared")
            << false << legacyBank << padded(hex("02 01 03 04"));
    QTest::newRow("framed, a stored name handed; legacy and another name shared")
            << true
            << QByteArray(1, '\0')
                    + framed(hex("02 80 02 FF FF 00") + QByteArray("Club") + QByteArray(16, '\0'))
            << framed("01 66");
}

void TestUsbThread::handedValuesNotGlobals()
{
    QFETCH(bool, framedHanded);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, keepAlive);
    EmulatorFixture amp(Model::G9);
    UsbThread worker;
    QCOMPARE(worker.UsbInit(), 0);
    UsbThread::LinkValues handed;
    handed.linkType = framedHanded ? Report::LinkFramed : 0;
    handed.taggedLegacy = true;
    handed.model = Model::W47;
    handed.sceneNames = QByteArray(AppVarLimits::SceneCount * AppVarLimits::SceneNameSize, '\0');
    handed.sceneNames.replace(2 * AppVarLimits::SceneNameSize, 4, "Club");
    worker.setLinkValues(handed);

    linkType = framedHanded ? 0 : Report::LinkFramed;
    deviceInfo = QStringLiteral("G9 .1");
    selectedModel = Model::F5;
    std::memset(sceneNames[2], 0, AppVarLimits::SceneNameSize);
    std::memcpy(sceneNames[2], "Other", 5);
    if (framedHanded)
        worker.onSaveSingleScene(2);
    else
        worker.doWork(1);
    QCOMPARE(worker.pendingCount(), 1);
    QCOMPARE(worker.pendingSlot(0).toHex(' '), request.toHex(' '));
    const QVector<AmpRequest> tick0 = step(worker, amp.amp());
    QVERIFY(!tick0.isEmpty());
    QCOMPARE(tick0[0].report.toHex(' '), keepAlive.toHex(' '));
}

// A worker on its own thread, held in the keep-alive write of its first tick.
// However a test ends, the hold is released and the worker gone before the
// amplifier is.
struct HeldWorker
{
    EmulatorFixture amp{Model::F5};
    UsbThread *worker = new UsbThread;
    QThread *thread = nullptr;
    std::unique_ptr<WorkerWatch> watch;
    std::unique_ptr<HeldWrites> held;
    bool stopped = false;

    // `queued` posts what the worker finds behind the held tick: all of it
    // is posted before the thread starts, so that Qt would deliver it in the
    // same batch as the held call.
    bool hold(const std::function<void()> &queued = {})
    {
        if (worker->UsbInit() != 0)
            return false;
        thread = new QThread;
        worker->moveToThread(thread);
        watch = std::make_unique<WorkerWatch>(worker);
        held = std::make_unique<HeldWrites>(amp.amp());
        QMetaObject::invokeMethod(worker, &UsbThread::UsbReadAnd, Qt::QueuedConnection);
        if (queued)
            queued();
        thread->start();
        return QTest::qWaitFor([this] { return amp->heldWrites() == 1; });
    }
    void stop(WorkerHost::Drain drain = WorkerHost::Drain::No)
    {
        stopped = true;
        WorkerHost::stop(thread, worker, drain);
    }
    ~HeldWorker()
    {
        held.reset();
        if (!stopped)
            stop();
        if (watch && !QTest::qWaitFor([this] { return watch->gone(); }))
            qWarning("HeldWorker: the worker did not go");
    }
};

// A worker inside a held write keeps its owner waiting for nothing: the
// getters and the close return at once, an open gives up within its bound,
// and a stop leaves the worker to finish; meanwhile no other worker opens
// the device, and the handle closes as the write returns.
void TestUsbThread::heldWriteBlocksNoOwnerCall()
{
    HeldWorker h;
    QVERIFY(h.hold());
    UsbThread *worker = h.worker;
    QVERIFY(worker->isOpen());
    QCOMPARE(worker->currentTick(), 0);
    QCOMPARE(worker->pendingCount(), 0);
    QCOMPARE(worker->handshake(), 0u);
    QCOMPARE(worker->refusedCount(), 0);
    QCOMPARE(worker->answerWaitLeft(), 0);
    QTest::ignoreMessage(QtDebugMsg,
                         "DeviceWorker::openDevice the worker is inside a device call: not opened");
    QCOMPARE(worker->UsbInit(), -1);
    worker->UsbClose();
    QCOMPARE(h.amp->openHandleCount(), 1);

    h.stop();
    QVERIFY(h.watch->workerAlive());
    QCOMPARE(WorkerHost::lingering(), 1);
    UsbThread next;
    QTest::ignoreMessage(
            QtDebugMsg,
            "DeviceWorker::openDevice a stopped worker may still hold the device: not opened");
    QCOMPARE(next.UsbInit(), -1);

    h.held->release();
    QTRY_VERIFY(h.watch->gone());
    QCOMPARE(h.amp->openHandleCount(), 0);
    QCOMPARE(WorkerHost::lingering(), 0);
    QCOMPARE(next.UsbInit(), 0);
    QCOMPARE(h.amp->openHandleCount(), 1);
    QVERIFY2(h.amp->violations().isEmpty(), h.amp.violationText());
}

void TestUsbThread::releasedWriteKeepsThePeriod_data()
{
    QTest::addColumn<int>("periodMs");
    QTest::addColumn<int>("nextMs"); // the owner's next tick after the release
    for (int period : {10, 18}) {
        QTest::addRow("%d ms, the next tick at once", period) << period << 0;
        QTest::addRow("%d ms, the next tick 1 ms later", period) << period << 1;
        QTest::addRow("%d ms, the next tick half a period later", period) << period << period / 2;
    }
}

// A write held for seconds in the device, the owner's timer ticking
// meanwhile: once the write returns, the tick that waited for it runs, and the
// owner's next one comes close behind.  The device still gets at most one
// report per tick period on the clock, and every report once.
void TestUsbThread::releasedWriteKeepsThePeriod()
{
    QFETCH(int, periodMs);
    QFETCH(int, nextMs);
    constexpr int Edits = 8;
    EmulatorFixture amp(Model::F5);
    amp->setManualClock(true);
    auto *worker = new UsbThread;
    worker->setClock([&amp] { return amp->now(); });
    worker->setTickPeriod(periodMs);
    QCOMPARE(worker->UsbInit(), 0);
    // Past the link-up read and its answer.
    for (int i = 0; i < 60; ++i) {
        worker->UsbReadAnd();
        amp->advanceClock(periodMs);
    }
    pushDistinct(*worker, Edits);
    const int from = amp->received().size();
    QThread *thread = WorkerHost::start(worker);
    const WorkerWatch watch(worker);
    const auto tick = [worker] { worker->queueTick(&UsbThread::UsbReadAnd); };
    const auto caughtUp = [worker] {
        QMetaObject::invokeMethod(
                worker, [] {}, Qt::BlockingQueuedConnection);
    };
    {
        HeldWrites held(amp.amp());
        amp->advanceClock(periodMs);
        tick();
        QVERIFY(QTest::qWaitFor([&amp] { return amp->heldWrites() == 1; }));
        for (int i = 0; i < 5000 / periodMs; ++i) {
            amp->advanceClock(periodMs);
            tick();
        }
    }
    caughtUp();
    amp->advanceClock(nextMs);
    tick();
    caughtUp();
    for (int i = 0; i < 5 * Edits && amp.requests(Cmd::Eq).size() < Edits; ++i) {
        amp->advanceClock(periodMs);
        tick();
        caughtUp();
    }
    WorkerHost::stop(thread, worker);
    QVERIFY(QTest::qWaitFor([&watch] { return watch.gone(); }));

    const QVector<AmpRequest> written = amp->received().mid(from);
    for (int i = 1; i < written.size(); ++i)
        QVERIFY2(written[i].time - written[i - 1].time >= periodMs,
                 qPrintable(QStringLiteral("report %1 %2 ms after the one before")
                                    .arg(i)
                                    .arg(written[i].time - written[i - 1].time)));
    QSet<QByteArray> edits;
    for (const AmpRequest &r : amp.requests(Cmd::Eq))
        edits.insert(r.report);
    QCOMPARE(amp.requests(Cmd::Eq).size(), Edits);
    QCOMPARE(edits.size(), Edits);
    QVERIFY2(amp->violations().isEmpty(), amp.violationText());
}

// The installed back end, with each read or write taking the given time on
// the amplifier's clock.
class SlowCalls : public HidBackend
{
public:
    SlowCalls(EmulatedAmplifier &amp, int readMs, int writeMs)
        : inner(hidBackend())
        , amp(amp)
        , readMs(readMs)
        , writeMs(writeMs)
    {
        setHidBackend(this);
    }
    ~SlowCalls() override { setHidBackend(inner); }
    int init() override { return inner->init(); }
    HidHandle *open(quint16 v, quint16 p) override { return inner->open(v, p); }
    int setNonblocking(HidHandle *h, int n) override { return inner->setNonblocking(h, n); }
    int read(HidHandle *h, unsigned char *d, size_t l) override
    {
        amp.advanceClock(readMs);
        return inner->read(h, d, l);
    }
    int write(HidHandle *h, const unsigned char *d, size_t l) override
    {
        amp.advanceClock(writeMs);
        return inner->write(h, d, l);
    }
    void close(HidHandle *h) override { inner->close(h); }
    int exit() override { return inner->exit(); }

private:
    HidBackend *inner;
    EmulatedAmplifier &amp;
    const int readMs;
    const int writeMs;
};

void TestUsbThread::shortCallsKeepARequestATick_data()
{
    QTest::addColumn<int>("periodMs");
    QTest::addColumn<int>("readMs");
    QTest::addColumn<int>("writeMs");
    for (int period : {10, 18}) {
        QTest::addRow("%d ms, reads of a fifth", period) << period << period / 5 << 0;
        QTest::addRow("%d ms, writes of a third", period) << period << 0 << period / 3;
        QTest::addRow("%d ms, both a little under half", period)
                << period << period / 2 - 1 << period / 2 - 1;
        QTest::addRow("%d ms, reads longer than a period", period) << period << period + 1 << 0;
    }
}

// Device calls of a few milliseconds, or reads slower than a period (a
// loaded machine), the owner's timer on its grid: a chain of writes still
// costs one tick a write.
void TestUsbThread::shortCallsKeepARequestATick()
{
    QFETCH(int, periodMs);
    QFETCH(int, readMs);
    QFETCH(int, writeMs);
    constexpr int Edits = 12;
    EmulatorFixture amp(Model::F5);
    amp->setManualClock(true);
    SlowCalls slow(amp.amp(), readMs, writeMs);
    UsbThread worker;
    worker.setClock([&amp] { return amp->now(); });
    worker.setTickPeriod(periodMs);
    const auto tick = [&] {
        const qint64 next = (amp->now() / periodMs + 1) * periodMs;
        amp->advanceClock(int(next - amp->now()));
        worker.UsbReadAnd();
    };
    QCOMPARE(worker.UsbInit(), 0);
    for (int i = 0; i < 60; ++i)
        tick();
    pushDistinct(worker, Edits);
    for (int i = 0; i < Edits + 2; ++i)
        tick();
    QCOMPARE(amp.requests(Cmd::Eq).size(), Edits);
    QVERIFY2(amp->violations().isEmpty(), amp.violationText());
}

// What was queued behind a held call when the stop came runs no more: once
// the write returns, nothing else reaches the device.
void TestUsbThread::stoppedWorkerRunsNothingQueued()
{
    HeldWorker h;
    QVERIFY(h.hold([&h] {
        QMetaObject::invokeMethod(h.worker, "onSrcChange", Qt::QueuedConnection, Q_ARG(int, 2));
        QMetaObject::invokeMethod(h.worker, "onChnRename", Qt::QueuedConnection,
                                  Q_ARG(QByteArray, QByteArray("LATE")), Q_ARG(int, 1));
        for (int i = 0; i < 20; ++i)
            QMetaObject::invokeMethod(h.worker, &UsbThread::UsbReadAnd, Qt::QueuedConnection);
    }));
    h.stop();
    const int before = h.amp->received().size();

    h.held->release();
    QTRY_VERIFY(h.watch->gone());
    const QVector<AmpRequest> after = h.amp->received().mid(before);
    QCOMPARE(after.size(), 1); // the held keep-alive alone
    QCOMPARE(after[0].report, framed("01 66"));
    QCOMPARE(h.amp->openHandleCount(), 0);
    QVERIFY2(h.amp->violations().isEmpty(), h.amp.violationText());
}

// A stopped worker tells nothing more: not the writes that still reach the
// device as it delivers the rest, nor the answers and the error that follow;
// and a report the worker did not write is not told written.
void TestUsbThread::stoppedWorkerTellsNothing()
{
    {
        EmulatorFixture amp(Model::F5);
        UsbThread worker;
        QCOMPARE(worker.UsbInit(), 0);
        tickTo(worker, amp.amp(), 1);
        QSignalSpy written(&worker, &UsbThread::requestWritten);
        worker.requestStop();
        worker.onInputMatric(distinctWrite(0));
        step(worker, amp.amp());
        step(worker, amp.amp());
        QCOMPARE(written.count(), 0);
        QCOMPARE(amp.amp().received().size(), 1); // the keep-alive of tick 0
    }
    HeldWorker h;
    int told = 0;
    QObject receiver;
    connect(h.worker, &UsbThread::requestWritten, &receiver, [&told] { ++told; });
    connect(h.worker, &UsbThread::readData, &receiver, [&told] { ++told; });
    connect(h.worker, &UsbThread::usbError, &receiver, [&told] { ++told; });
    QVERIFY(h.hold([&h] {
        for (int i = 0; i < 3; ++i)
            QMetaObject::invokeMethod(h.worker, "onInputMatric", Qt::QueuedConnection,
                                      Q_ARG(QByteArray, distinctWrite(i)));
    }));
    h.stop(WorkerHost::Drain::Queued);
    const int before = h.amp->received().size();
    h.held->release();
    QTRY_VERIFY(h.watch->gone());
    // The three writes went out, each after the answer to the one before;
    // none of it, nor any answer, reached the receiver.
    const QVector<AmpRequest> after = h.amp->received().mid(before);
    QCOMPARE(after.size(), 4);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(after[i + 1].report, distinctWrite(i));
    QCoreApplication::processEvents();
    QCOMPARE(told, 0);
    QVERIFY2(h.amp->violations().isEmpty(), h.amp.violationText());
}

void TestUsbThread::deliveryGoesOnPastLostAnswers_data()
{
    QTest::addColumn<int>("lost");
    QTest::addColumn<bool>("awaited"); // the first edit went out on a tick before the stop
    QTest::newRow("one answer lost") << 1 << false;
    QTest::newRow("two answers lost") << 2 << false;
    QTest::newRow("the answer awaited at the stop lost") << 1 << true;
    QTest::newRow("that one and the next lost") << 2 << true;
}

// A stop that delivers the rest waits for each write's answer only as long as
// the device takes to answer: a lost answer, during the delivery or awaited
// as it starts, costs a few steps, and every edit after it still goes out.
void TestUsbThread::deliveryGoesOnPastLostAnswers()
{
    QFETCH(int, lost);
    QFETCH(bool, awaited);
    constexpr int Edits = 10;
    EmulatorFixture amp(Model::W47);
    auto *worker = new UsbThread;
    QCOMPARE(worker->UsbInit(), 0);
    tickTo(*worker, amp.amp(), 1);
    amp->dropAnswers(lost, Cmd::Eq);
    pushDistinct(*worker, Edits);
    if (awaited) {
        QCOMPARE(step(*worker, amp.amp()).size(), 1);
        QVERIFY(worker->isAwaitingAnswer());
    }
    QThread *thread = WorkerHost::start(worker);
    const WorkerWatch watch(worker);
    WorkerHost::stop(thread, worker, WorkerHost::Drain::Queued);
    QTRY_VERIFY(watch.gone());

    const QVector<AmpRequest> eq = amp.requests(Cmd::Eq);
    QCOMPARE(eq.size(), Edits);
    for (int i = 0; i < Edits; ++i)
        QCOMPARE(eq[i].report, distinctWrite(i));
    QCOMPARE(amp->openHandleCount(), 0);
    QVERIFY2(amp->violations().isEmpty(), amp.violationText());
}

// A worker whose thread ended before its owner stopped it goes all the same:
// its handle is closed and it does not keep the device from the next worker.
void TestUsbThread::stopOfAnEndedThread()
{
    EmulatorFixture amp(Model::F5);
    auto *worker = new UsbThread;
    QCOMPARE(worker->UsbInit(), 0);
    const WorkerWatch watch(worker);
    QThread *thread = WorkerHost::start(worker);
    thread->quit();
    QVERIFY(thread->wait(5000));
    WorkerHost::stop(thread, worker);
    QVERIFY(!watch.workerAlive());
    QCOMPARE(WorkerHost::lingering(), 0);
    QCOMPARE(amp->openHandleCount(), 0);
    UsbThread next;
    QCOMPARE(next.UsbInit(), 0);
}

void TestUsbThread::stopWhileTheThreadEnds_data()
{
    QTest::addColumn<bool>("deliver");
    QTest::newRow("what is queued dropped") << false;
    QTest::newRow("what is queued delivered") << true;
}

// Threads that end by themselves (a queued call quits each) while their
// owner stops them, at every moment of the stop: each worker goes once, and
// nothing of it is used after (the sanitizer's judge).  The stop comes after
// a random spin: not a wait for anything, a spread of the moments it meets.
void TestUsbThread::stopWhileTheThreadEnds()
{
    QFETCH(bool, deliver);
    constexpr int Workers = 400;
    static std::atomic_int gone;
    gone = 0;
    class Counted : public DeviceWorker
    {
    public:
        ~Counted() override { ++gone; }
    };
    const quint32 seed = QRandomGenerator::global()->generate();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> spinNs(0, 300000);
    for (int i = 0; i < Workers; ++i) {
        auto *worker = new Counted;
        QThread *thread = WorkerHost::start(worker);
        QMetaObject::invokeMethod(
                worker, [] { QThread::currentThread()->quit(); }, Qt::QueuedConnection);
        QElapsedTimer spin;
        spin.start();
        const int ns = spinNs(random);
        while (spin.nsecsElapsed() < ns) { }
        WorkerHost::stop(thread, worker,
                         deliver ? WorkerHost::Drain::Queued : WorkerHost::Drain::No);
    }
    QVERIFY2(WorkerHost::finish(WorkerHost::ExitWaitMs), qPrintable(QString::number(seed)));
    QCOMPARE(gone.load(), Workers);
    QCOMPARE(WorkerHost::lingering(), 0);
}

// At the program's end the stopped workers get a bounded time: a worker held
// in a device call does not hold the end up, and one that returns within it
// is gone, its thread with it.
void TestUsbThread::exitWaitIsBounded()
{
    HeldWorker h;
    QVERIFY(h.hold());
    h.stop();
    QTest::ignoreMessage(QtWarningMsg,
                         "WorkerHost::finish 1 stopped workers still inside a device call");
    QVERIFY(!WorkerHost::finish(20));
    QVERIFY(h.watch->workerAlive());
    h.held->release();
    QVERIFY(WorkerHost::finish(WorkerHost::ExitWaitMs));
    QVERIFY(h.watch->gone());
    QCOMPARE(WorkerHost::lingering(), 0);
    QCOMPARE(h.amp->openHandleCount(), 0);
}

QTEST_MAIN(TestUsbThread)
#include "tst_usbthread.moc"
