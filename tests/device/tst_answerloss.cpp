#include "appvar.h"
#include "devicestate.h"
#include "dspcommunicator.h"
#include "linkharness.h"
#include "modelflags.h"
#include "protocol.h"
#include "reportbytes.h"

#include <cstring>
#include <functional>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Answers lost in a row during the transfers, on a clock the test drives: the
// worker's ticks, the amplifier's clock and the communicator's answer timeout
// all move by one tick length per tick, so a slow machine's ticks are played
// out exactly.
class TestAnswerLoss : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void lostAnswersInARow_data();
    void lostAnswersInARow();
    void lostBatchedAnswers_data();
    void lostBatchedAnswers();
    void lostModelAnswerStillWritesItsModel();
    void emptyAnswersEndTheRead_data();
    void emptyAnswersEndTheRead();
    void lossesSpreadOverABatch_data();
    void lossesSpreadOverABatch();
    void keepAliveLossHoldsNoRead_data();
    void keepAliveLossHoldsNoRead();
    void resetDuringTheReReadAsksOnce_data();
    void resetDuringTheReReadAsksOnce();
    void repeatEndsTheWait_data();
    void repeatEndsTheWait();
    void requestThatNeverGoesOutFails();
};

enum class Transfer { LinkUp, Save, Upload };
Q_DECLARE_METATYPE(Transfer)

// A link whose every clock is driven by tick().  With a jitter seed, each
// tick comes up to half a period late, as on a busy machine.
class DrivenLink
{
public:
    DrivenLink(Select model, int tickMs, int jitterSeed = 0)
        : link(model, false)
        , tickMs(tickMs)
        , jitter(quint32(jitterSeed))
        , jittered(jitterSeed != 0)
    {
        link.amp().setManualClock(true);
        link.worker().setClock([this] { return now; });
        link.comm().setClock([this] { return now; });
        link.comm().setAnswerTimeout(DSPCommunicator::DefaultAnswerTimeoutMs);
    }

    // `serviced` false: the worker is held in a device call meanwhile, so the
    // clocks run and it takes no tick.
    void tick(bool serviced = true)
    {
        const int ms = tickMs + (jittered ? int(jitter.bounded(tickMs / 2 + 1)) : 0);
        now += ms;
        link.amp().advanceClock(ms);
        link.comm().checkAnswerTimeout();
        if (serviced)
            link.worker().UsbReadAnd();
    }

    // Ticks until `done` holds, for at most `ms` of the driven clock.
    bool run(const std::function<bool()> &done, qint64 ms, bool serviced = true)
    {
        for (const qint64 end = now + ms; now < end;) {
            if (done())
                return true;
            tick(serviced);
        }
        return done();
    }

    LinkHarness link;
    const int tickMs;
    QRandomGenerator jitter;
    const bool jittered;
    qint64 now = 0;
};

// A W47 on the driven clock, its images filled from `seed`, with what every
// row of lost answers watches.
struct LossRun
{
    LossRun(int tickMs, int seed, int jitterSeed = 0)
        : d(Model::W47, tickMs, jitterSeed)
        , link(d.link)
        , comm(link.comm())
    {
        fillDevice(link.amp(), seed);
    }

    DrivenLink d;
    LinkHarness &link;
    DSPCommunicator &comm;
    QSignalSpy failed{&comm, &DSPCommunicator::transferFailed};
    QSignalSpy read{&comm, &DSPCommunicator::loadingProgressUpdated};
};

// Far beyond what MaxResends + 1 waits take at the slowest tick.
constexpr qint64 Bound = 10 * 60 * 1000;
// A scene's chunks on a W47: the header, 16 outputs, 12 inputs.
constexpr int SceneChunks = 3 + 6 * 16 + 3 * 12;
constexpr int UploadedBytes = 4480 + 12 * 128;

static bool ended(const QSignalSpy &spy)
{
    for (const QList<QVariant> &args : spy)
        if (args.at(0).toBool())
            return true;
    return false;
}

// The first device-information field the link-up left unlike the emulated
// device's own; `unset` names one the device never set, which stays empty.
static QString deviceInfoDifference(const LinkHarness &link, int unset = -1)
{
    const struct
    {
        quint8 command;
        QByteArray tool;
        QByteArray device;
    } fields[]
            = {{Cmd::DeviceId, QByteArray(reinterpret_cast<const char *>(liveAppVar.deviceId), 2),
                QByteArray("\x01\x02", 2)},
               {Cmd::DeviceModel, QByteArray(liveAppVar.deviceModel), link.profile().modelText},
               {Cmd::DeviceNumber, QByteArray(liveAppVar.deviceNo), "SN0001"},
               {Cmd::DeviceDate, QByteArray(liveAppVar.deviceDate), "2024-12-11"},
               {Cmd::DeviceVersion, QByteArray(liveAppVar.deviceVersion), "V1.0.0-EMU"}};
    for (const auto &f : fields) {
        QByteArray want = f.device;
        if (f.command == unset)
            want.fill('\0', f.command == Cmd::DeviceId ? 2 : 0);
        if (f.tool != want)
            return QStringLiteral("field %1: %2, the device has %3")
                    .arg(f.command, 0, 16)
                    .arg(QString::fromLatin1(f.tool.toHex(' ')),
                         QString::fromLatin1(want.toHex(' ')));
    }
    return QString();
}

static QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestAnswerLoss::init()
{
    std::memset(&liveAppVar, 0, sizeof liveAppVar);
    for (auto &name : sceneNames)
        std::memset(name, 0, sizeof name);
}

void TestAnswerLoss::lostAnswersInARow_data()
{
    QTest::addColumn<Transfer>("transfer");
    QTest::addColumn<int>("tickMs");
    QTest::addColumn<int>("lost");
    const struct
    {
        Transfer transfer;
        const char *name;
    } transfers[] = {{Transfer::LinkUp, "link-up read"},
                     {Transfer::Save, "six-scene save"},
                     {Transfer::Upload, "six-scene upload"}};
    // The windows' 10 ms, a loaded machine's 15 ms, the J35's 18 ms.
    for (const auto &t : transfers)
        for (int tickMs : {10, 15, 18})
            for (int lost = 1; lost <= DSPCommunicator::MaxResends + 1; ++lost)
                QTest::addRow("%s, %d ms, %d lost", t.name, tickMs, lost)
                        << t.transfer << tickMs << lost;
}

// The same chunk answer lost `lost` times in a row: up to MaxResends losses
// end in success with the device's data, one more in the failure notice, and
// the transfer never stays running.
void TestAnswerLoss::lostAnswersInARow()
{
    QFETCH(Transfer, transfer);
    QFETCH(int, tickMs);
    QFETCH(int, lost);
    QTemporaryDir dir;
    LossRun run(tickMs, 3);
    DrivenLink &d = run.d;
    LinkHarness &link = run.link;
    DSPCommunicator &comm = run.comm;
    QSignalSpy &failed = run.failed;
    QSignalSpy &read = run.read;
    QSignalSpy fetch(&comm, &DSPCommunicator::fetchPrefsUpdated);
    QSignalSpy upload(&comm, &DSPCommunicator::uploadPrefsUpdated);
    QCOMPARE(link.worker().UsbInit(), 0);

    const QString reference = dir.filePath("reference.ini");
    const QString file = dir.filePath("device.ini");
    QSignalSpy *progress = &read;
    if (transfer != Transfer::LinkUp) {
        QVERIFY(d.run([&] { return ended(read); }, Bound));
        // What a fetch without losses writes of this device.
        QVERIFY(comm.dsp_fetch_prefs(reference));
        QVERIFY(d.run([&] { return ended(fetch); }, Bound));
        fetch.clear();
        if (transfer == Transfer::Save) {
            QVERIFY(comm.dsp_fetch_prefs(file));
            progress = &fetch;
        } else {
            fillDevice(link.amp(), 11); // the upload shows on every scene
            QVERIFY(comm.loadPrefsFromFile(reference));
            progress = &upload;
        }
    }
    QCOMPARE(failed.count(), 0);
    // Within scene 2 of a scene transfer, within the outputs of the read.
    const int step = transfer == Transfer::LinkUp ? 20 : SceneChunks + 20;
    QVERIFY(d.run([&] { return progress->count() >= step; }, Bound));
    link.amp().dropAnswers(lost, Cmd::PresetChunk);
    const qint64 lossAt = d.now;

    QVERIFY(d.run([&] { return ended(*progress) || !failed.isEmpty(); }, Bound));
    QVERIFY(!comm.isTransferRunning());
    if (!failed.isEmpty()) {
        // Each timeout runs from a write, and a resend goes out within a few
        // ticks, whatever the tick length: the device is given up on after
        // MaxResends + 1 timeouts.
        const qint64 took = d.now - lossAt;
        QVERIFY2(took <= (DSPCommunicator::MaxResends + 1) * DSPCommunicator::DefaultAnswerTimeoutMs
                                 + 10 * tickMs,
                 qPrintable(QStringLiteral("failed after %1 ms").arg(took)));
    }
    if (lost <= DSPCommunicator::MaxResends) {
        QCOMPARE(failed.count(), 0);
        QCOMPARE(comm.transferState(), DSPCommunicator::TransferState::Idle);
        switch (transfer) {
        case Transfer::LinkUp: {
            const QString difference = linkUpDifference(link.amp(), 16, 12);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            break;
        }
        case Transfer::Save:
            QCOMPARE(fileBytes(file), fileBytes(reference));
            break;
        case Transfer::Upload:
            for (int p = 1; p <= 6; ++p)
                QVERIFY2(link.amp().imageBytes(p, 0, UploadedBytes)
                                 == QByteArray(reinterpret_cast<const char *>(&comm.image(p)),
                                               UploadedBytes),
                         qPrintable(QStringLiteral("scene %1").arg(p)));
            break;
        }
    } else {
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("设备无应答,数据传输失败！"));
        QCOMPARE(comm.transferState(), DSPCommunicator::TransferState::Failed);
        QVERIFY(!ended(*progress));
        if (transfer == Transfer::Save)
            QVERIFY(!QFile::exists(file));
    }
    // Nothing is asked again once it has ended.
    const int asked = link.emulator().requests(Cmd::PresetChunk).size();
    d.run([] { return false; }, 4 * DSPCommunicator::DefaultAnswerTimeoutMs);
    QCOMPARE(link.emulator().requests(Cmd::PresetChunk).size(), asked);
    QCOMPARE(failed.count(), lost <= DSPCommunicator::MaxResends ? 0 : 1);
    QVERIFY2(link.amp().violations().isEmpty(), link.emulator().violationText());
}

void TestAnswerLoss::lostBatchedAnswers_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("selector"); // answer offset 7; -1: any
    QTest::addColumn<int>("tickMs");
    QTest::addColumn<int>("lost");
    // The link-up asks for these together: the three thresholds, then the
    // five fields of the device information.
    const struct
    {
        quint8 command;
        int selector;
        const char *name;
    } reads[] = {{Cmd::Threshold, 1, "threshold 1"}, {Cmd::Threshold, 2, "threshold 2"},
                 {Cmd::Threshold, 3, "threshold 3"}, {Cmd::DeviceId, -1, "device id"},
                 {Cmd::DeviceModel, -1, "model"},    {Cmd::DeviceNumber, -1, "number"},
                 {Cmd::DeviceDate, -1, "date"},      {Cmd::DeviceVersion, -1, "version"}};
    for (const auto &r : reads)
        for (int tickMs : {10, 18})
            for (int lost = 1; lost <= DSPCommunicator::MaxResends + 1; ++lost)
                QTest::addRow("%s, %d ms, %d lost", r.name, tickMs, lost)
                        << int(r.command) << r.selector << tickMs << lost;
}

// One answer of a batch lost `lost` times in a row: the others come in
// meanwhile, yet the read ends only with every answer it asked for.  Up to
// MaxResends losses end with every field read from the device (the state
// told ready only once all three thresholds are in), one more in the
// failure notice.
void TestAnswerLoss::lostBatchedAnswers()
{
    QFETCH(int, command);
    QFETCH(int, selector);
    QFETCH(int, tickMs);
    QFETCH(int, lost);
    LossRun run(tickMs, 5);
    LinkHarness &link = run.link;
    QSignalSpy ready(&run.comm, &DSPCommunicator::initUsbReady);
    link.amp().dropAnswers(lost, command, selector);
    QCOMPARE(link.worker().UsbInit(), 0);

    QVERIFY(run.d.run([&] { return ended(run.read) || !run.failed.isEmpty(); }, Bound));
    QVERIFY(!run.comm.isTransferRunning());
    QVector<AmpRequest> asked;
    for (const AmpRequest &r : link.emulator().requests(quint8(command)))
        if (selector < 0 || r.selector == selector)
            asked.append(r);
    const bool threshold = command == Cmd::Threshold;
    if (lost <= DSPCommunicator::MaxResends) {
        QCOMPARE(run.failed.count(), 0);
        QCOMPARE(run.comm.transferState(), DSPCommunicator::TransferState::Idle);
        QCOMPARE(asked.size(), 1 + lost);
        const QString difference = linkUpDifference(link.amp(), 16, 12);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(QByteArray(liveAppVar.deviceModel), QByteArray(link.profile().modelText));
        QCOMPARE(QByteArray(liveAppVar.deviceNo), QByteArray("SN0001"));
        QCOMPARE(QByteArray(liveAppVar.deviceDate), QByteArray("2024-12-11"));
        QCOMPARE(QByteArray(liveAppVar.deviceVersion), QByteArray("V1.0.0-EMU"));
        QCOMPARE(int(liveAppVar.deviceId[0]), 0x01);
        QCOMPARE(int(liveAppVar.deviceId[1]), 0x02);
        QCOMPARE(ready.count(), 1);
        QVERIFY(run.comm.isInitDone());
    } else {
        QCOMPARE(run.failed.count(), 1);
        QCOMPARE(run.failed.first().at(0).toString(), QStringLiteral("设备无应答,数据传输失败！"));
        QCOMPARE(run.comm.transferState(), DSPCommunicator::TransferState::Failed);
        QVERIFY(!ended(run.read));
        QCOMPARE(asked.size(), 1 + DSPCommunicator::MaxResends);
        // Not ready without a threshold; the device information comes after.
        QCOMPARE(ready.count(), threshold ? 0 : 1);
        QCOMPARE(run.comm.isInitDone(), !threshold);
        // Given up on after MaxResends + 1 timeouts, each from a write.
        const qint64 took = run.d.now - asked.first().time;
        QVERIFY2(took <= (DSPCommunicator::MaxResends + 1) * DSPCommunicator::DefaultAnswerTimeoutMs
                                 + 10 * tickMs,
                 qPrintable(QStringLiteral("failed after %1 ms").arg(took)));
    }
    // Nothing is asked again once it has ended.
    const int requests = link.amp().received().size();
    run.d.run([] { return false; }, 4 * DSPCommunicator::DefaultAnswerTimeoutMs);
    int later = 0;
    for (const AmpRequest &r : link.amp().received().mid(requests))
        later += r.command == Cmd::KeepAlive ? 0 : 1;
    QCOMPARE(later, 0);
    QVERIFY2(link.amp().violations().isEmpty(), link.emulator().violationText());
}

// A session whose model answer was lost once writes the device's model into
// its scene files all the same: another session on the device loads them.
void TestAnswerLoss::lostModelAnswerStillWritesItsModel()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("device.ini");
    {
        DrivenLink d(Model::F5, 10);
        QSignalSpy read(&d.link.comm(), &DSPCommunicator::loadingProgressUpdated);
        QSignalSpy fetch(&d.link.comm(), &DSPCommunicator::fetchPrefsUpdated);
        d.link.amp().dropAnswers(1, Cmd::DeviceModel);
        QCOMPARE(d.link.worker().UsbInit(), 0);
        QVERIFY(d.run([&] { return ended(read); }, Bound));
        QVERIFY(d.link.comm().dsp_fetch_prefs(file));
        QVERIFY(d.run([&] { return ended(fetch); }, Bound));
    }
    std::memset(&liveAppVar, 0, sizeof liveAppVar);
    DrivenLink d(Model::F5, 10);
    DSPCommunicator &comm = d.link.comm();
    QSignalSpy read(&comm, &DSPCommunicator::loadingProgressUpdated);
    QSignalSpy rejected(&comm, &DSPCommunicator::sceneFileRejected);
    QSignalSpy upload(&comm, &DSPCommunicator::uploadPrefsUpdated);
    QCOMPARE(d.link.worker().UsbInit(), 0);
    QVERIFY(d.run([&] { return ended(read); }, Bound));
    QVERIFY(comm.loadPrefsFromFile(file));
    QCOMPARE(rejected.count(), 0);
    QVERIFY(d.run([&] { return ended(upload); }, Bound));
}

void TestAnswerLoss::emptyAnswersEndTheRead_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("selector");
    QTest::newRow("threshold 1") << int(Cmd::Threshold) << 1;
    QTest::newRow("threshold 2") << int(Cmd::Threshold) << 2;
    QTest::newRow("threshold 3") << int(Cmd::Threshold) << 3;
    QTest::newRow("device id") << int(Cmd::DeviceId) << 0;
    QTest::newRow("model") << int(Cmd::DeviceModel) << 0;
    QTest::newRow("number") << int(Cmd::DeviceNumber) << 0;
    QTest::newRow("date") << int(Cmd::DeviceDate) << 0;
    QTest::newRow("version") << int(Cmd::DeviceVersion) << 0;
}

// A field the device never set is answered with no data: that is the
// request's answer.  Nothing is stored, the read goes on and ends with every
// other field, and no request is asked twice.
void TestAnswerLoss::emptyAnswersEndTheRead()
{
    QFETCH(int, command);
    QFETCH(int, selector);
    LossRun run(10, 7);
    LinkHarness &link = run.link;
    link.amp().eraseField(command, selector);
    QCOMPARE(link.worker().UsbInit(), 0);

    QVERIFY(run.d.run([&] { return ended(run.read) || !run.failed.isEmpty(); }, Bound));
    QCOMPARE(run.failed.count(), 0);
    QCOMPARE(run.comm.transferState(), DSPCommunicator::TransferState::Idle);
    QVERIFY(run.comm.isInitDone());
    const QString difference = linkUpDifference(link.amp(), 16, 12);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    const QString info = deviceInfoDifference(link, command);
    QVERIFY2(info.isEmpty(), qPrintable(info));
    QCOMPARE(link.emulator().requests(Cmd::Threshold).size(), 3);
    for (quint8 c = Cmd::DeviceId; c <= Cmd::DeviceVersion; ++c)
        QCOMPARE(link.emulator().requests(c).size(), 1);
    QVERIFY2(link.amp().violations().isEmpty(), link.emulator().violationText());
}

void TestAnswerLoss::lossesSpreadOverABatch_data()
{
    QTest::addColumn<int>("tickMs");
    QTest::addColumn<int>("jitterSeed");
    for (int tickMs : {10, 18})
        for (int seed = 1; seed <= 3; ++seed)
            QTest::addRow("%d ms, jitter %d", tickMs, seed) << tickMs << seed;
}

// Four answers lost over the three threshold reads asked together (types 1,
// 2, 3, then 1 again), at most two of one read: within every read's resend
// budget, so the read ends with every field whatever the tick.  A read the
// worker holds behind another one's answer is not missed meanwhile; each is
// asked once more for each of its losses.
void TestAnswerLoss::lossesSpreadOverABatch()
{
    QFETCH(int, tickMs);
    QFETCH(int, jitterSeed);
    LossRun run(tickMs, 5, jitterSeed);
    LinkHarness &link = run.link;
    QSignalSpy ready(&run.comm, &DSPCommunicator::initUsbReady);
    const int lost[] = {2, 1, 1};
    link.amp().dropAnswers(lost[0], Cmd::Threshold, 1);
    link.amp().alsoDropAnswers(lost[1], Cmd::Threshold, 2);
    link.amp().alsoDropAnswers(lost[2], Cmd::Threshold, 3);
    QCOMPARE(link.worker().UsbInit(), 0);

    QVERIFY(run.d.run([&] { return ended(run.read) || !run.failed.isEmpty(); }, Bound));
    QCOMPARE(run.failed.count(), 0);
    QCOMPARE(run.comm.transferState(), DSPCommunicator::TransferState::Idle);
    QCOMPARE(ready.count(), 1);
    const QString difference = linkUpDifference(link.amp(), 16, 12);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    const QString info = deviceInfoDifference(link);
    QVERIFY2(info.isEmpty(), qPrintable(info));
    for (int type = 1; type <= 3; ++type) {
        int asked = 0;
        for (const AmpRequest &r : link.emulator().requests(Cmd::Threshold))
            asked += r.selector == type ? 1 : 0;
        QCOMPARE(asked, 1 + lost[type - 1]);
    }
    QVERIFY2(link.amp().violations().isEmpty(), link.emulator().violationText());
}

void TestAnswerLoss::keepAliveLossHoldsNoRead_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<int>("tickMs");
    QTest::addColumn<int>("jitterSeed");
    QTest::addColumn<int>("chunkLosses");
    for (int losses : {0, 1, DSPCommunicator::MaxResends}) {
        QTest::addRow("F5 10 ms, %d chunk answers lost", losses)
                << quint32(Model::F5) << 10 << 0 << losses;
        QTest::addRow("J35 18 ms, %d chunk answers lost", losses)
                << quint32(Model::J35) << 18 << 0 << losses;
        QTest::addRow("J35 18 ms with jitter, %d chunk answers lost", losses)
                << quint32(Model::J35) << 18 << 1 << losses;
    }
}

// A lost keep-alive answer holds the ring for the worker's own wait, seconds
// at an 18 ms tick, with a chunk read of the link-up behind it: that read is
// not missed meanwhile, so its own losses within the resend budget still
// end the read.
void TestAnswerLoss::keepAliveLossHoldsNoRead()
{
    QFETCH(quint32, model);
    QFETCH(int, tickMs);
    QFETCH(int, jitterSeed);
    QFETCH(int, chunkLosses);
    DrivenLink d(Select(model), tickMs, jitterSeed);
    LinkHarness &link = d.link;
    fillDevice(link.amp(), 3);
    QSignalSpy read(&link.comm(), &DSPCommunicator::loadingProgressUpdated);
    QSignalSpy failed(&link.comm(), &DSPCommunicator::transferFailed);
    QCOMPARE(link.worker().UsbInit(), 0);
    QVERIFY(d.run([&] { return read.count() >= 5; }, Bound));
    const int keepAlives = link.emulator().requests(Cmd::KeepAlive).size();
    link.amp().dropAnswers(1, Cmd::KeepAlive);
    QVERIFY(d.run([&] { return link.emulator().requests(Cmd::KeepAlive).size() > keepAlives; },
                  Bound));
    QVERIFY(link.worker().pendingCount() >= 1);
    const int chunksAsked = link.emulator().requests(Cmd::PresetChunk).size();
    link.amp().dropAnswers(chunkLosses, Cmd::PresetChunk);

    QVERIFY(d.run([&] { return ended(read) || !failed.isEmpty(); }, Bound));
    QVERIFY2(failed.isEmpty(),
             qPrintable(QStringLiteral("failed after %1 chunk reads")
                                .arg(link.emulator().requests(Cmd::PresetChunk).size()
                                     - chunksAsked)));
    const QString difference
            = linkUpDifference(link.amp(), link.profile().outputs, link.profile().inputs);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QVERIFY2(link.amp().violations().isEmpty(), link.emulator().violationText());
}

void TestAnswerLoss::resetDuringTheReReadAsksOnce_data()
{
    QTest::addColumn<bool>("held");
    QTest::newRow("the re-read failed first") << true;
    QTest::newRow("the reset answered at once") << false;
}

// A recall, and a factory reset asked while the recall's answer is awaited:
// the re-read the recall's answer starts waits in the worker behind the
// reset's answer.  Held in a device call until the re-read gave up, the
// worker loses that request with the failed read; else it writes it as it
// reads the reset's answer, and tells the write first.  Either way the
// reset's acknowledgement reads the state once, no request twice.
void TestAnswerLoss::resetDuringTheReReadAsksOnce()
{
    QFETCH(bool, held);
    DrivenLink d(Model::F5, 10);
    LinkHarness &link = d.link;
    DSPCommunicator &comm = link.comm();
    UsbThread &worker = link.worker();
    QSignalSpy read(&comm, &DSPCommunicator::loadingProgressUpdated);
    QSignalSpy failed(&comm, &DSPCommunicator::transferFailed);
    QSignalSpy written(&worker, &UsbThread::requestWritten);
    fillDevice(link.amp(), 9);
    QCOMPARE(worker.UsbInit(), 0);
    QVERIFY(d.run([&] { return ended(read); }, Bound));
    read.clear();
    written.clear();

    // A recall, and the reset asked while the recall's answer is awaited:
    // the answer that starts the re-read lets the reset out first.
    QVERIFY(comm.expectSceneRecall(2));
    worker.onLoadSingleScene(2);
    QVERIFY(d.run([&] { return written.count() == 1; }, 1000));
    worker.onResetDSP();
    QVERIFY(d.run([&] { return written.count() == 2; }, 1000));
    QCOMPARE(quint8(written.last().at(0).toByteArray().at(5)), Cmd::FactoryReset);
    QCOMPARE(worker.pendingCount(), 1);
    const int before = link.amp().received().size();

    if (held) {
        QVERIFY(d.run([&] { return !failed.isEmpty(); }, Bound, false));
        QVERIFY(!comm.isTransferRunning());
    }
    const int failures = held ? 1 : 0;
    QVERIFY(d.run([&] { return ended(read) || failed.count() > failures; }, Bound));
    QCOMPARE(failed.count(), failures);
    QCOMPARE(comm.transferState(), DSPCommunicator::TransferState::Idle);
    const QString difference = linkUpDifference(link.amp(), 10, 8);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QSet<QByteArray> asked;
    for (const AmpRequest &r : link.amp().received().mid(before)) {
        if (r.command == Cmd::KeepAlive)
            continue;
        QVERIFY2(!asked.contains(r.report), qPrintable(r.report.left(12).toHex(' ')));
        asked.insert(r.report);
    }
    QCOMPARE(asked.size(), comm.stateReadSteps() + 5);
    QVERIFY2(link.amp().violations().isEmpty(), link.emulator().violationText());
}

void TestAnswerLoss::repeatEndsTheWait_data()
{
    using ReportBytes::hex;
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("then");
    QTest::addColumn<bool>("atOnce"); // the second goes out without the wait
    const QByteArray chunkRead = hex("01 80 02 00 03 01");
    const QByteArray chunkWrite = hex("02 80 02 00 03 01") + QByteArray(48, '\x11');
    const QByteArray eq = hex("02 10 00 00 01 05 00 E8 03 B0 01 78 00");
    QTest::newRow("the same chunk read") << chunkRead << chunkRead << true;
    QTest::newRow("the same preset name read")
            << hex("01 86 04 00 00") << hex("01 86 04 00 00") << true;
    QTest::newRow("the same chunk write") << chunkWrite << chunkWrite << true;
    QTest::newRow("another chunk read") << chunkRead << hex("01 80 02 00 03 02") << false;
    QTest::newRow("the same scene recall")
            << hex("01 80 03 FF FF 00") << hex("01 80 03 FF FF 00") << false;
    QTest::newRow("the same value write") << eq << eq << false;
}

// A request that repeats the one whose answer the worker waits for (a
// resend) takes its place: it goes out on the next tick instead of after the
// wait.  Anything else waits.
void TestAnswerLoss::repeatEndsTheWait()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, then);
    QFETCH(bool, atOnce);
    LinkHarness link(Model::F5);
    QVERIFY(link.linkUp());
    UsbThread &worker = link.worker();
    const quint8 command = quint8(first[1]);
    link.amp().dropAnswers(1000, command);
    link.amp().clearLog();
    QSignalSpy written(&worker, &UsbThread::requestWritten);
    worker.onInputMatric(ReportBytes::framed(first));
    QVERIFY(link.pump([&] { return written.count() == 1; }, 3));
    QVERIFY(worker.isAwaitingAnswer());

    worker.onInputMatric(ReportBytes::framed(then));
    link.pump([] { return false; }, 3);
    QCOMPARE(written.count(), atOnce ? 2 : 1);
    QCOMPARE(link.emulator().requests(command).size(), atOnce ? 2 : 1);
    QCOMPARE(written.last().at(0).toByteArray().left(62),
             ReportBytes::framed(atOnce ? then : first).left(62));
    // Nothing else went out meanwhile.
    QCOMPARE(link.amp().received().size(), written.count());
}

// A request the worker never writes (its link closed under it) is waited for
// as long as an answer is, then counts as lost: the transfer ends, it does
// not hang.
void TestAnswerLoss::requestThatNeverGoesOutFails()
{
    QTemporaryDir dir;
    DrivenLink d(Model::F5, 10);
    DSPCommunicator &comm = d.link.comm();
    QSignalSpy read(&comm, &DSPCommunicator::loadingProgressUpdated);
    QSignalSpy failed(&comm, &DSPCommunicator::transferFailed);
    QCOMPARE(d.link.worker().UsbInit(), 0);
    QVERIFY(d.run([&] { return ended(read); }, Bound));
    d.link.worker().UsbClose();
    QVERIFY(comm.dsp_fetch_prefs(dir.filePath("device.ini")));
    const qint64 start = d.now;
    const int timeout = DSPCommunicator::DefaultAnswerTimeoutMs;

    QVERIFY(d.run([&] { return !failed.isEmpty(); }, Bound));
    // In the time four lost answers take.
    const qint64 took = d.now - start;
    QVERIFY2(took > DSPCommunicator::MaxResends * timeout, qPrintable(QString::number(took)));
    QVERIFY2(took <= (DSPCommunicator::MaxResends + 1) * timeout + d.tickMs,
             qPrintable(QString::number(took)));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(0).toString(), QStringLiteral("设备无应答,数据传输失败！"));
    QVERIFY(!comm.isTransferRunning());
    // It was never asked again behind itself.
    QCOMPARE(d.link.worker().pendingCount(), 1);
}

QTEST_MAIN(TestAnswerLoss)
#include "tst_answerloss.moc"
