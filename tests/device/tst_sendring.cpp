#include "appvar.h"
#include "devicestate.h"
#include "emulatorfixture.h"
#include "eqdrag.h"
#include "linkharness.h"
#include "modelflags.h"
#include "protocol.h"
#include "report.h"
#include "reportbytes.h"
#include "sendring.h"
#include "usbthread.h"

#include <cstring>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

// The send ring alone (no worker, no thread), then through the worker:
// superseded value writes merge in place, voided reports are skipped, nothing
// is lost without a word, and a drag on a linked group reaches the device at
// the protocol's pace.
class TestSendRing : public QObject
{
    Q_OBJECT
private slots:
    // Rows expect the debug lines of korvex.usb.
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("korvex.usb.debug=true"));
    }
    void init();
    void ringMerging_data() { merging_data(); }
    void ringMerging();
    void ringVoiding_data();
    void ringVoiding();
    void ringFull();
    void merging_data();
    void merging();
    void fullRingRefuses();
    void refusedNameKeepsTheEarlierOne();
    void dragOnLinkedGroup_data();
    void dragOnLinkedGroup();
};

using ReportBytes::framed;
using ReportBytes::hex;

// Request bodies (direction onwards) for the table below.
static QByteArray body(const char *head, int in, int out, const QByteArray &data)
{
    return hex(head) + QByteArray(1, char(in)) + QByteArray(1, char(out)) + data;
}

static QByteArray eq(int in, int out, int band, int gain)
{
    return body("02 10 00", in, out,
                QByteArray(1, char(band)) + hex("00 E8 03 B0 01") + QByteArray(1, char(gain))
                        + QByteArray(1, '\0'));
}

static QByteArray word(int value)
{
    return QByteArray(1, char(value & 0xFF)) + QByteArray(1, char(value >> 8));
}

static QByteArray level(int selector, int in, int out, int value)
{
    return hex("02 20") + QByteArray(1, char(selector)) + QByteArray(1, char(in))
            + QByteArray(1, char(out)) + word(value);
}

static QByteArray setting(const char *headWithZeros, int value)
{
    return hex(headWithZeros) + word(value);
}

void TestSendRing::init()
{
    linkType = Report::LinkFramed;
}

// Pushes through the window path; the ring's contents afterwards, oldest first.
void TestSendRing::merging_data()
{
    QTest::addColumn<QList<QByteArray>>("pushed");
    QTest::addColumn<QList<QByteArray>>("ring");

    QTest::newRow("EQ band: the newer value takes the waiting slot")
            << QList<QByteArray>{eq(0, 1, 5, 120), eq(0, 1, 5, 100)}
            << QList<QByteArray>{eq(0, 1, 5, 100)};
    QTest::newRow("EQ band: other band, output or input kept apart, merged keeps its place")
            << QList<QByteArray>{eq(0, 1, 5, 120), eq(0, 1, 6, 120), eq(0, 2, 5, 120),
                                 eq(1, 0, 5, 120), eq(0, 1, 5, 90)}
            << QList<QByteArray>{eq(0, 1, 5, 90), eq(0, 1, 6, 120), eq(0, 2, 5, 120),
                                 eq(1, 0, 5, 120)};
    QTest::newRow("high-pass and low-pass apart")
            << QList<QByteArray>{body("02 11 00", 0, 3, hex("00 50 00 02")),
                                 body("02 12 00", 0, 3, hex("00 20 4E 02")),
                                 body("02 11 00", 0, 3, hex("01 64 00 04"))}
            << QList<QByteArray>{body("02 11 00", 0, 3, hex("01 64 00 04")),
                                 body("02 12 00", 0, 3, hex("00 20 4E 02"))};
    QTest::newRow("the four level forms apart")
            << QList<QByteArray>{level(0xFF, 0, 0xFF, 10), level(1, 0, 3, 10),
                                 level(1, 2, 0, 10),       level(1, 2, 3, 10),
                                 level(1, 2, 0, 20),       level(0xFF, 0, 0xFF, 20),
                                 level(1, 2, 3, 20),       level(1, 0, 3, 20)}
            << QList<QByteArray>{level(0xFF, 0, 0xFF, 20), level(1, 0, 3, 20), level(1, 2, 0, 20),
                                 level(1, 2, 3, 20)};
    QTest::newRow("level, mute, delay and phase of one output apart")
            << QList<QByteArray>{level(1, 0, 3, 10),
                                 body("02 21 01", 0, 3, hex("01 00")),
                                 body("02 22 01", 0, 3, word(480)),
                                 body("02 23 01", 0, 3, hex("01 00")),
                                 body("02 23 01", 3, 0, hex("01 00")),
                                 level(1, 0, 3, 30),
                                 body("02 22 01", 0, 3, word(960)),
                                 body("02 21 01", 0, 3, hex("00 00"))}
            << QList<QByteArray>{level(1, 0, 3, 30), body("02 21 01", 0, 3, hex("00 00")),
                                 body("02 22 01", 0, 3, word(960)),
                                 body("02 23 01", 0, 3, hex("01 00")),
                                 body("02 23 01", 3, 0, hex("01 00"))};
    QTest::newRow("device settings by their command")
            << QList<QByteArray>{body("02 A0 00", 0, 0xFF, hex("00 00")),
                                 body("02 A0 00", 0xFF, 0, hex("00 00")),
                                 setting("02 A2 00 00 00", 20),
                                 setting("02 A3 00 00 00", 1),
                                 setting("02 A4 00 00 00", 1),
                                 setting("02 A5 00 00 00", 3),
                                 setting("02 A7 00 00 00", 7),
                                 setting("02 A8 00 00 00", 0x801E),
                                 setting("02 AA 00 00 00", 1),
                                 setting("02 A3 00 00 00", 4),
                                 setting("02 A2 00 00 00", 30),
                                 setting("02 AA 00 00 00", 3),
                                 body("02 A0 00", 0, 0xFF, hex("01 00")),
                                 setting("02 A8 00 00 00", 0x0258)}
            << QList<QByteArray>{body("02 A0 00", 0, 0xFF, hex("01 00")),
                                 body("02 A0 00", 0xFF, 0, hex("00 00")),
                                 setting("02 A2 00 00 00", 30),
                                 setting("02 A3 00 00 00", 4),
                                 setting("02 A4 00 00 00", 1),
                                 setting("02 A5 00 00 00", 3),
                                 setting("02 A7 00 00 00", 7),
                                 setting("02 A8 00 00 00", 0x0258),
                                 setting("02 AA 00 00 00", 3)};
    QTest::newRow("group tables") << QList<QByteArray>{hex("02 A6 00 00 00") + QByteArray(32, '\1'),
                                                       hex("02 A9 00 00 00") + QByteArray(32, '\2'),
                                                       hex("02 A6 00 00 00") + QByteArray(32, '\3')}
                                  << QList<QByteArray>{hex("02 A6 00 00 00") + QByteArray(32, '\3'),
                                                       hex("02 A9 00 00 00")
                                                               + QByteArray(32, '\2')};
    QTest::newRow("display sets and thresholds by their selector")
            << QList<QByteArray>{setting("02 AD 01 00 00", 0x3), setting("02 AD 02 00 00", 0x1),
                                 setting("02 B1 01 00 00", 60),  setting("02 B1 02 00 00", 50),
                                 setting("02 AD 01 00 00", 0xF), setting("02 B1 01 00 00", -30)}
            << QList<QByteArray>{setting("02 AD 01 00 00", 0xF), setting("02 AD 02 00 00", 0x1),
                                 setting("02 B1 01 00 00", -30), setting("02 B1 02 00 00", 50)};

    const QByteArray nameA = body("02 50 00", 0, 3, QByteArray("REAR") + QByteArray(16, '\0'));
    const QByteArray nameB = body("02 50 00", 0, 3, QByteArray("SUB") + QByteArray(17, '\0'));
    const QByteArray nameOut4 = body("02 50 00", 0, 4, QByteArray("SUB") + QByteArray(17, '\0'));
    const QByteArray nameIn3 = body("02 50 00", 3, 0, QByteArray("MIC") + QByteArray(17, '\0'));
    QTest::newRow("name: the newer one takes the channel's waiting slot, other channels apart")
            << QList<QByteArray>{nameA, nameOut4, nameIn3, nameB}
            << QList<QByteArray>{nameB, nameOut4, nameIn3};
    const QByteArray reset = body("02 A1 00", 0, 1, hex("00 00"));
    const QByteArray chunk = hex("02 80 00 00 00 00") + QByteArray(48, '\5');
    const QByteArray recall = hex("01 80 03 FF FF 00");
    const QByteArray save = hex("02 80 02 FF FF 00") + QByteArray(20, '\0');
    const QByteArray erase = hex("02 81 FF 00 FF 05") + QByteArray(20, '\0');
    const QByteArray factory = hex("02 C0 01 00");
    QTest::newRow("resets, scene operations and uploads never merge")
            << QList<QByteArray>{reset, reset, chunk, chunk, recall,  recall,
                                 save,  save,  erase, erase, factory, factory}
            << QList<QByteArray>{reset, reset, chunk, chunk, recall,  recall,
                                 save,  save,  erase, erase, factory, factory};
    const QByteArray name0 = hex("01 86 00 00 00");
    const QByteArray threshold1 = hex("01 B1 01 00 00");
    const QByteArray deviceId = hex("01 F0 00 00 00");
    const QByteArray chunkRead = hex("01 80 00 00 00 00");
    QTest::newRow("reads never merge")
            << QList<QByteArray>{name0,    name0,    threshold1, threshold1,
                                 deviceId, deviceId, chunkRead,  chunkRead}
            << QList<QByteArray>{name0,    name0,    threshold1, threshold1,
                                 deviceId, deviceId, chunkRead,  chunkRead};
    QTest::newRow("a value write never passes a report that does not merge")
            << QList<QByteArray>{eq(0, 1, 5, 120), reset, eq(0, 1, 5, 100), eq(0, 1, 5, 80)}
            << QList<QByteArray>{eq(0, 1, 5, 120), reset, eq(0, 1, 5, 80)};
    QTest::newRow("a value write passes other value writes")
            << QList<QByteArray>{eq(0, 1, 5, 120), level(1, 0, 1, 10),
                                 body("02 11 00", 0, 1, hex("00 50 00 02")), eq(0, 1, 5, 60)}
            << QList<QByteArray>{eq(0, 1, 5, 60), level(1, 0, 1, 10),
                                 body("02 11 00", 0, 1, hex("00 50 00 02"))};
}

void TestSendRing::merging()
{
    QFETCH(QList<QByteArray>, pushed);
    QFETCH(QList<QByteArray>, ring);
    UsbThread worker;
    for (const QByteArray &b : pushed)
        worker.onInputMatric(framed(b));
    QCOMPARE(worker.pendingCount(), ring.size());
    for (int i = 0; i < ring.size(); ++i)
        QCOMPARE(worker.pendingSlot(i).toHex(' '),
                 (QByteArray(1, '\0') + framed(ring[i])).toHex(' '));

    // With merging off every report keeps a slot of its own.
    UsbThread unmerged;
    unmerged.setMergeSuperseded(false);
    for (const QByteArray &b : pushed)
        unmerged.onInputMatric(framed(b));
    QCOMPARE(unmerged.pendingCount(), pushed.size());
}

// Distinct EQ targets, so that none merges.
static QByteArray distinct(int i, int gain = 120)
{
    return framed(eq(0, 1 + i % 16, i / 16, gain));
}

static QByteArray writeForm(const QByteArray &report64)
{
    return QByteArray(1, '\0') + report64;
}

static const uint8_t *bytes(const QByteArray &slot)
{
    return reinterpret_cast<const uint8_t *>(slot.constData());
}

static SendRing::Push push(SendRing &ring, const QByteArray &report64)
{
    return ring.push(bytes(writeForm(report64)));
}

// Everything the ring still gives out, in order.
static QList<QByteArray> drain(SendRing &ring)
{
    QList<QByteArray> taken;
    uint8_t slot[SendRing::SlotSize];
    while (ring.takeNext(slot))
        taken << QByteArray(reinterpret_cast<const char *>(slot), SendRing::SlotSize);
    return taken;
}

static QList<QByteArray> inWriteForm(const QList<QByteArray> &bodies)
{
    QList<QByteArray> result;
    for (const QByteArray &b : bodies)
        result << writeForm(framed(b));
    return result;
}

// The merging table on the bare ring: what each push did, what waits, and the
// order in which it goes out.
void TestSendRing::ringMerging()
{
    QFETCH(QList<QByteArray>, pushed);
    QFETCH(QList<QByteArray>, ring);
    SendRing sendRing;
    int merged = 0;
    for (const QByteArray &b : pushed) {
        const SendRing::Push result = push(sendRing, framed(b));
        QVERIFY(result == SendRing::Push::Queued || result == SendRing::Push::Merged);
        merged += result == SendRing::Push::Merged;
    }
    QCOMPARE(merged, pushed.size() - ring.size());
    QCOMPARE(sendRing.count(), ring.size());
    for (int i = 0; i < ring.size(); ++i)
        QCOMPARE(sendRing.slot(i).toHex(' '), writeForm(framed(ring[i])).toHex(' '));
    QVERIFY(sendRing.slot(ring.size()).isEmpty());
    QCOMPARE(drain(sendRing), inWriteForm(ring));
    QVERIFY(sendRing.isEmpty());

    SendRing unmerged;
    unmerged.setMergeSuperseded(false);
    for (const QByteArray &b : pushed)
        QVERIFY(push(unmerged, framed(b)) == SendRing::Push::Queued);
    QCOMPARE(drain(unmerged), inWriteForm(pushed));
}

// Pushed, then the reports matching the head of `voiding` voided, then
// `after` pushed: what goes out.
void TestSendRing::ringVoiding_data()
{
    QTest::addColumn<QList<QByteArray>>("pushed");
    QTest::addColumn<QByteArray>("voiding");
    QTest::addColumn<QList<QByteArray>>("after");
    QTest::addColumn<QList<QByteArray>>("taken");

    const QByteArray band5 = eq(0, 1, 5, 120);
    const QByteArray band6 = eq(0, 2, 6, 100);
    const QByteArray lvl = level(1, 0, 1, 10);
    const QByteArray reset = body("02 A1 00", 0, 1, hex("00 00"));
    const QByteArray eqRead = body("01 10 00", 0, 1, hex("05"));
    QTest::newRow("every EQ write voided, whatever its channel or band; others kept")
            << QList<QByteArray>{band5, lvl, band6, reset} << framed(eq(3, 4, 1, 0))
            << QList<QByteArray>{} << QList<QByteArray>{lvl, reset};
    QTest::newRow("a read of the same command is not voided")
            << QList<QByteArray>{eqRead, band5} << framed(band6) << QList<QByteArray>{}
            << QList<QByteArray>{eqRead};
    QTest::newRow("a value write does not merge into a voided slot")
            << QList<QByteArray>{band5, lvl} << framed(band5)
            << QList<QByteArray>{eq(0, 1, 5, 90), level(1, 0, 1, 20)}
            << QList<QByteArray>{level(1, 0, 1, 20), eq(0, 1, 5, 90)};
    QTest::newRow("all voided: nothing goes out")
            << QList<QByteArray>{band5, band6} << framed(band5) << QList<QByteArray>{}
            << QList<QByteArray>{};
}

void TestSendRing::ringVoiding()
{
    QFETCH(QList<QByteArray>, pushed);
    QFETCH(QByteArray, voiding);
    QFETCH(QList<QByteArray>, after);
    QFETCH(QList<QByteArray>, taken);
    SendRing ring;
    for (const QByteArray &b : pushed)
        push(ring, framed(b));
    ring.voidMatching(bytes(voiding));
    // A voided report keeps its place until the ring passes it.
    QCOMPARE(ring.count(), pushed.size());
    for (const QByteArray &b : after)
        push(ring, framed(b));
    QCOMPARE(drain(ring), inWriteForm(taken));
    QVERIFY(ring.isEmpty());
}

// One slot short of its size the ring refuses a new target, tells the first
// refusal of a spell from the rest, still merges, and takes again once a
// report went out, across the end of its storage.
void TestSendRing::ringFull()
{
    SendRing ring;
    for (int i = 0; i < SendRing::Slots - 1; ++i)
        QVERIFY(push(ring, distinct(i)) == SendRing::Push::Queued);
    QCOMPARE(ring.count(), SendRing::Slots - 1);
    QVERIFY(push(ring, distinct(SendRing::Slots)) == SendRing::Push::Refused);
    QVERIFY(push(ring, distinct(SendRing::Slots + 1)) == SendRing::Push::RefusedAgain);
    QVERIFY(push(ring, distinct(7, 60)) == SendRing::Push::Merged);
    QVERIFY(push(ring, distinct(SendRing::Slots + 2)) == SendRing::Push::RefusedAgain);
    QCOMPARE(ring.refusedCount(), 3);
    QCOMPARE(ring.count(), SendRing::Slots - 1);
    QCOMPARE(ring.slot(7), writeForm(distinct(7, 60)));

    uint8_t slot[SendRing::SlotSize];
    QVERIFY(ring.takeNext(slot));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(slot), SendRing::SlotSize),
             writeForm(distinct(0)));
    // The freed slot is the first of the storage: the next report wraps.
    QVERIFY(push(ring, distinct(SendRing::Slots + 3)) == SendRing::Push::Queued);
    QVERIFY(push(ring, distinct(SendRing::Slots + 4)) == SendRing::Push::Refused);
    QCOMPARE(ring.slot(SendRing::Slots - 2), writeForm(distinct(SendRing::Slots + 3)));
    const QList<QByteArray> rest = drain(ring);
    QCOMPARE(rest.size(), SendRing::Slots - 1);
    QCOMPARE(rest.first(), writeForm(distinct(1)));
    QCOMPARE(rest[6], writeForm(distinct(7, 60)));
    QCOMPARE(rest.last(), writeForm(distinct(SendRing::Slots + 3)));
    QVERIFY(ring.isEmpty());
    QVERIFY(!ring.takeNext(slot));

    QCOMPARE(ring.refusedCount(), 4);
    ring.clear();
    QCOMPARE(ring.refusedCount(), 0);
    QVERIFY(push(ring, distinct(0)) == SendRing::Push::Queued);
    QCOMPARE(ring.count(), 1);
}

void TestSendRing::fullRingRefuses()
{
    EmulatorFixture amp(Model::W47);
    UsbThread worker;
    QCOMPARE(worker.UsbInit(), 0);
    QSignalSpy refused(&worker, &UsbThread::reportRefused);
    for (int i = 0; i < UsbThread::RingSlots - 1; ++i)
        worker.onInputMatric(distinct(i));
    QCOMPARE(worker.pendingCount(), UsbThread::RingSlots - 1);
    QVERIFY(refused.isEmpty());

    // A new target finds no slot: refused, logged, and the user is told once.
    QTest::ignoreMessage(QtDebugMsg, "UsbThread::usbEnqueue ring full, report refused 16");
    worker.onInputMatric(distinct(UsbThread::RingSlots));
    QTest::ignoreMessage(QtDebugMsg, "UsbThread::usbEnqueue ring full, report refused 16");
    worker.onInputMatric(distinct(UsbThread::RingSlots + 1));
    QCOMPARE(worker.refusedCount(), 2);
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused[0][0].toString(),
             UsbThread::tr("待发送的设置过多,部分设置未发送到设备,请稍后重新设置！"));
    QCOMPARE(worker.pendingCount(), UsbThread::RingSlots - 1);

    // A newer value of a waiting target still merges into a full ring.
    worker.onInputMatric(distinct(7, 60));
    QCOMPARE(worker.pendingSlot(7), QByteArray(1, '\0') + distinct(7, 60));
    QCOMPARE(worker.refusedCount(), 2);

    // Once a write makes room the next push is taken; a later refusal is a
    // new spell and is announced again.
    worker.UsbReadAnd(); // tick 0: keep-alive
    worker.UsbReadAnd(); // its answer, and the first ring report
    QCOMPARE(worker.pendingCount(), UsbThread::RingSlots - 2);
    worker.onInputMatric(distinct(UsbThread::RingSlots + 2));
    QCOMPARE(worker.pendingCount(), UsbThread::RingSlots - 1);
    QTest::ignoreMessage(QtDebugMsg, "UsbThread::usbEnqueue ring full, report refused 16");
    worker.onInputMatric(distinct(UsbThread::RingSlots + 3));
    QCOMPARE(refused.size(), 2);
}

// A rename the full ring refuses is not taken into the live image, and the
// window hears which channel kept its name; a rename that merges is taken.
void TestSendRing::refusedNameKeepsTheEarlierOne()
{
    EmulatorFixture amp(Model::W47);
    UsbThread worker;
    QCOMPARE(worker.UsbInit(), 0);
    std::memcpy(liveAppVar.out[3].name, "OLD\0\0\0\0\0\0\0", AppVarLimits::ChannelNameSize);
    worker.onChnRename(QByteArray("REAR"), 3);
    QCOMPARE(QByteArray(liveAppVar.out[2].name, 5), QByteArray("REAR\0", 5));
    for (int i = 0; worker.pendingCount() < UsbThread::RingSlots - 1; ++i)
        worker.onInputMatric(distinct(i));
    QSignalSpy refusedName(&worker, &UsbThread::chnRenameRefused);
    QSignalSpy refused(&worker, &UsbThread::reportRefused);

    QTest::ignoreMessage(QtDebugMsg, "UsbThread::usbEnqueue ring full, report refused 80");
    worker.onChnRename(QByteArray("SUB"), 4);
    QCOMPARE(refusedName.size(), 1);
    QCOMPARE(refusedName[0][0].toInt(), 4);
    QCOMPARE(refused.size(), 1);
    QCOMPARE(QByteArray(liveAppVar.out[3].name, 4), QByteArray("OLD\0", 4));

    worker.onChnRename(QByteArray("FRONT"), 3);
    QCOMPARE(refusedName.size(), 1);
    QCOMPARE(QByteArray(liveAppVar.out[2].name, 6), QByteArray("FRONT\0", 6));
    QCOMPARE(worker.pendingSlot(0).mid(10, 5), QByteArray("FRONT"));
}

void TestSendRing::dragOnLinkedGroup_data()
{
    QTest::addColumn<bool>("merge");
    QTest::newRow("merging") << true;
    QTest::newRow("every report kept") << false;
}

// Two seconds at 60 events a second on a W47 group of all 16 outputs.
void TestSendRing::dragOnLinkedGroup()
{
    QFETCH(bool, merge);
    LinkHarness link(Model::W47);
    QVERIFY(link.linkUp());
    link.worker().setMergeSuperseded(merge);
    const EqDrag drag;
    const EqDragResult r = runEqDrag(link, drag);

    QCOMPARE(r.events, 120);
    QCOMPARE(r.pushed, 120 * drag.members);
    QCOMPARE(r.refused, 0);
    QVERIFY(r.ticksToFinal >= 0);
    if (merge) {
        // One tick per target still waiting when the mouse stops, plus three.
        QVERIFY2(r.ticksToFinal <= drag.members + 3, qPrintable(QString::number(r.ticksToFinal)));
        QVERIFY(r.peakPending <= drag.members + 1); // the group report may still wait
        QVERIFY(r.written < r.pushed);
    } else {
        QCOMPARE(r.written, r.pushed);
    }
    QVERIFY(link.pump([&] {
        return link.worker().pendingCount() == 0 && !link.worker().isAwaitingAnswer();
    }));
    const QString difference
            = linkUpDifference(link.amp(), link.profile().outputs, link.profile().inputs);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QVERIFY2(link.amp().violations().isEmpty(), link.emulator().violationText());
}

QTEST_MAIN(TestSendRing)
#include "tst_sendring.moc"
