#include "appvar.h"
#include "dspcommunicator.h"
#include "emulatorcodec.h"
#include "linkharness.h"
#include "modelflags.h"
#include "protocol.h"
#include "report.h"

#include <cstring>
#include <QSignalSpy>
#include <QtTest>

// The link-up read against the emulated amplifier for every model, and the
// same read surviving lost and damaged answers.
class TestLinkUp : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void linkUpPerModel_data();
    void linkUpPerModel();
    void droppedAnswerIsAskedAgain();
    void firstAnswerOfTheWorkerIsWatched();
    void answerTimerResendsByItself();
    void lostForGoodEndsWithError();
    void damagedChunkEcho_data();
    void damagedChunkEcho();
};

static QByteArray bytesOf(const AppVar &image, int offset, int length)
{
    return QByteArray(reinterpret_cast<const char *>(&image) + offset, length);
}

// Every byte distinct enough that a chunk stored at a wrong offset shows.
static void fillDevice(EmulatedAmplifier &amp, int seed)
{
    for (int p = 0; p < AppVarLimits::SceneCount; ++p) {
        AppVar img = amp.image(p);
        auto *raw = reinterpret_cast<quint8 *>(&img);
        for (int i = 0; i < int(offsetof(AppVar, outChannelCount)); ++i)
            raw[i] = quint8((i * 7 + (i >> 8) * 13 + p * 31 + seed) & 0xFF);
        std::memset(img.name, 0, sizeof img.name);
        const QByteArray name = "Szene " + QByteArray::number(p) + " \xC3\xA4";
        std::memcpy(img.name, name.constData(), size_t(name.size()));
        if (p == 0) {
            img.thresholds[0] = 60;
            img.thresholds[1] = 0xFFE2; // -30 dB as the device keeps it
            img.thresholds[2] = 45;
        }
        amp.setImage(p, img);
    }
}

struct Span
{
    const char *what;
    int offset;
    int length;
};

static QVector<Span> readSpans(int outs, int ins)
{
    return {{"header", 0, 128},
            {"outputs", 128, outs * 272},
            {"inputs", 4480, ins * 128},
            {"device information", 7298, 7420 - 7298}};
}

static void compareWithDevice(EmulatedAmplifier &amp, int outs, int ins)
{
    const AppVar device = amp.image(0);
    for (const Span &s : readSpans(outs, ins)) {
        if (s.offset == 7298)
            continue; // the device answers these from its identity, not its image
        QVERIFY2(bytesOf(liveAppVar, s.offset, s.length) == bytesOf(device, s.offset, s.length),
                 s.what);
    }
    for (int t = 0; t < 3; ++t)
        QCOMPARE(liveAppVar.thresholds[t], int(qint16(device.thresholds[t])));
    for (int p = 0; p < AppVarLimits::SceneCount; ++p)
        QCOMPARE(QByteArray(sceneNames[p], AppVarLimits::SceneNameSize),
                 QByteArray(amp.image(p).name, AppVarLimits::SceneNameSize));
}

static int count(const QSignalSpy &spy, bool last)
{
    int n = 0;
    for (const QList<QVariant> &args : spy)
        n += args.at(0).toBool() == last ? 1 : 0;
    return n;
}

void TestLinkUp::init()
{
    std::memset(&liveAppVar, 0, sizeof liveAppVar);
    for (auto &name : sceneNames)
        std::memset(name, 0, sizeof name);
}

void TestLinkUp::linkUpPerModel_data()
{
    QTest::addColumn<quint32>("model");
    for (int k = 0; k < Model::Count; ++k)
        QTest::newRow(modelTable()[k].label) << quint32(modelTable()[k].flag);
}

void TestLinkUp::linkUpPerModel()
{
    QFETCH(quint32, model);
    LinkHarness link(model);
    fillDevice(link.amp(), int(model));
    const int outs = link.profile().outputs;
    const int ins = link.profile().inputs;
    QSignalSpy progress(&link.comm(), &DSPCommunicator::loadingProgressUpdated);
    QSignalSpy ready(&link.comm(), &DSPCommunicator::initUsbReady);

    QVERIFY(link.linkUp());

    compareWithDevice(link.amp(), outs, ins);
    QCOMPARE(QByteArray(liveAppVar.deviceModel), QByteArray(link.profile().modelText));
    QCOMPARE(QByteArray(liveAppVar.deviceVersion), QByteArray("V1.0.0-EMU"));
    QCOMPARE(int(liveAppVar.deviceId[0]), 0x01); // second byte of the 0xF0 answer
    QCOMPARE(int(liveAppVar.deviceId[1]), 0x02);
    QCOMPARE(count(progress, false), 13 + 6 * outs + 3 * ins);
    QCOMPARE(count(progress, true), 1);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(link.emulator().requests(Cmd::PresetChunk).size(), 3 + 6 * outs + 3 * ins);
    QCOMPARE(link.emulator().requests(Cmd::PresetName).size(), 7);
    QCOMPARE(link.emulator().requests(Cmd::Threshold).size(), 3);
    QVERIFY(link.comm().isInitDone());
    QCOMPARE(link.comm().transferState(), DSPCommunicator::TransferState::Idle);
    QVERIFY2(link.amp().violations().isEmpty(), link.emulator().violationText());
}

// Pumps until `steps` progress steps have been seen.
static bool pumpToStep(LinkHarness &link, QSignalSpy &progress, int steps)
{
    return link.pump([&] { return progress.count() >= steps; });
}

void TestLinkUp::droppedAnswerIsAskedAgain()
{
    LinkHarness link(Model::F5);
    fillDevice(link.amp(), 5);
    QSignalSpy progress(&link.comm(), &DSPCommunicator::loadingProgressUpdated);
    QSignalSpy failed(&link.comm(), &DSPCommunicator::transferFailed);
    QVERIFY(pumpToStep(link, progress, 20));
    const AppVar before = liveAppVar;
    link.amp().dropAnswers(1, Cmd::PresetChunk);

    QVERIFY(!link.linkUp()); // stalls: nothing answers the chunk
    QCOMPARE(link.comm().transferState(), DSPCommunicator::TransferState::Reading);
    QVERIFY(std::memcmp(&before, &liveAppVar, sizeof before) == 0);

    link.comm().onAnswerTimeout();
    QVERIFY(link.linkUp());
    compareWithDevice(link.amp(), 10, 8);
    QCOMPARE(count(progress, false), 13 + 6 * 10 + 3 * 8);
    QCOMPARE(failed.count(), 0);
}

// The worker asks for the first chunk itself; its loss is caught all the same.
void TestLinkUp::firstAnswerOfTheWorkerIsWatched()
{
    LinkHarness link(Model::V7, false);
    link.amp().dropAnswers(1, Cmd::PresetChunk);
    QCOMPARE(link.worker().UsbInit(), 0);
    QCOMPARE(link.comm().transferState(), DSPCommunicator::TransferState::Reading);
    QVERIFY(!link.linkUp());
    link.comm().onAnswerTimeout();
    QVERIFY(link.linkUp());
    compareWithDevice(link.amp(), 9, 4);
}

void TestLinkUp::answerTimerResendsByItself()
{
    LinkHarness link(Model::R3);
    link.comm().setAnswerTimeout(20);
    QSignalSpy progress(&link.comm(), &DSPCommunicator::loadingProgressUpdated);
    QVERIFY(pumpToStep(link, progress, 5));
    link.amp().dropAnswers(1, Cmd::PresetName);
    QVERIFY(!link.linkUp());
    QTest::qWait(100);
    QVERIFY(link.linkUp());
    QCOMPARE(count(progress, false), 13 + 6 * 6 + 3 * 4);
}

void TestLinkUp::lostForGoodEndsWithError()
{
    LinkHarness link(Model::W47);
    QSignalSpy progress(&link.comm(), &DSPCommunicator::loadingProgressUpdated);
    QSignalSpy failed(&link.comm(), &DSPCommunicator::transferFailed);
    QSignalSpy ready(&link.comm(), &DSPCommunicator::initUsbReady);
    QVERIFY(pumpToStep(link, progress, 40));
    const AppVar before = liveAppVar;
    link.amp().dropAnswers(1000, Cmd::PresetChunk);
    const int asked = link.emulator().requests(Cmd::PresetChunk).size();

    for (int k = 0; k <= DSPCommunicator::MaxResends; ++k) {
        QVERIFY(!link.linkUp());
        QCOMPARE(failed.count(), 0);
        link.comm().onAnswerTimeout();
    }
    QCOMPARE(failed.count(), 1);
    QVERIFY(!failed.first().at(0).toString().isEmpty());
    QCOMPARE(link.comm().transferState(), DSPCommunicator::TransferState::Failed);
    QVERIFY(!link.comm().isInitDone());
    QCOMPARE(ready.count(), 0);
    QCOMPARE(count(progress, true), 0);
    // The one request asked again MaxResends times, then nothing more.
    QVERIFY(!link.linkUp());
    QCOMPARE(link.emulator().requests(Cmd::PresetChunk).size(),
             asked + 1 + DSPCommunicator::MaxResends);
    QVERIFY(std::memcmp(&before, &liveAppVar, sizeof before) == 0);
}

// Edits the echo or the length of the answer to the next chunk request.
using Damage = void (*)(QByteArray &answer, int outs, int ins);

void TestLinkUp::damagedChunkEcho_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<void *>("damage");
    auto row = [](const char *name, int step, Damage d) {
        QTest::newRow(name) << step << reinterpret_cast<void *>(d);
    };
    // Step 10 is an output chunk, 3 + 6 * 10 + 1 an input chunk (F5: 10 out, 8 in).
    row("chunk past the output record", 10, [](QByteArray &a, int, int) { a[10] = char(6); });
    row("chunk past the header", 1, [](QByteArray &a, int, int) { a[10] = char(3); });
    row("output beyond the model", 10, [](QByteArray &a, int outs, int) { a[9] = char(outs + 1); });
    row("input beyond the model", 64, [](QByteArray &a, int, int ins) { a[8] = char(ins + 1); });
    row("chunk past the input record", 64, [](QByteArray &a, int, int) { a[10] = char(3); });
    row("preset 7", 10, [](QByteArray &a, int, int) { a[7] = char(7); });
    row("in-range chunk out of turn", 10,
        [](QByteArray &a, int, int) { a[10] = char(quint8(a[10]) ^ 1); });
    row("carries 20 of 48 bytes", 10, [](QByteArray &a, int, int) { a[2] = char(7 + 20); });
    row("too short for the echo", 10, [](QByteArray &a, int, int) { a[2] = char(5); });
}

void TestLinkUp::damagedChunkEcho()
{
    QFETCH(int, step);
    QFETCH(void *, damage);
    LinkHarness link(Model::F5);
    fillDevice(link.amp(), 9);
    QSignalSpy progress(&link.comm(), &DSPCommunicator::loadingProgressUpdated);
    // The chunk request after `step` answers loses its real answer (it goes
    // out on the tick that reads the answer before it) and a damaged one
    // arrives instead.
    auto chunkRequests = [&] { return link.emulator().requests(Cmd::PresetChunk); };
    QVERIFY(link.pump([&] { return chunkRequests().size() >= step; }));
    link.amp().dropAnswers(1, Cmd::PresetChunk);
    QVERIFY(link.pump([&] { return chunkRequests().size() > step; }));
    QCOMPARE(progress.count(), step);
    const QByteArray request = chunkRequests().last().report;
    const int p = quint8(request[6]), in = quint8(request[7]), out = quint8(request[8]),
              c = quint8(request[9]);
    const int base = out ? 128 + (out - 1) * 272 : in ? 4480 + (in - 1) * 128 : 0;
    QByteArray answer = EmulatorCodec::framedAnswer(
            Report::AnswerRead, Cmd::PresetChunk,
            QByteArray().append(char(p)).append(char(in)).append(char(out)).append(char(c))
                    + link.amp().imageBytes(p, base + c * 48, 48));
    reinterpret_cast<Damage>(damage)(answer, 10, 8);
    link.amp().injectAnswer(answer);
    const AppVar image0 = link.comm().image(0);

    QVERIFY(!link.linkUp());
    QCOMPARE(progress.count(), step); // the damaged answer moved nothing
    // Only the chunk the request asked for may have changed, and it was not.
    QVERIFY(std::memcmp(&image0, &link.comm().image(0), sizeof image0) == 0);

    link.comm().onAnswerTimeout();
    QVERIFY(link.linkUp());
    compareWithDevice(link.amp(), 10, 8);
    QCOMPARE(count(progress, false), 13 + 6 * 10 + 3 * 8);
}

QTEST_MAIN(TestLinkUp)
#include "tst_linkup.moc"
