/*
 * Drives the start-up read of a device's whole state against an emulated amplifier and compares
 * the result in liveAppVar with what the emulator holds. The harness joins communicator, worker
 * and emulator, and its pump moves requests and answers along until a condition holds. Other tests
 * drop, damage or inject answers on the way and then call onAnswerTimeout by hand, so that a
 * repeat needs no real waiting; one test leaves this to the timer itself. Because liveAppVar and
 * sceneNames are globals, init clears them before each test row.
 */
#include "appvar.h"
#include "devicestate.h"
#include "dspcommunicator.h"
#include "emulatorcodec.h"
#include "linkharness.h"
#include "modelflags.h"
#include "modelrows.h"
#include "protocol.h"
#include "report.h"

#include <cstring>
#include <functional>
#include <QSignalSpy>
#include <QTemporaryDir>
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
    void answersOutOfTurn_data();
    void answersOutOfTurn();
};

// A failing QVERIFY2 returns from this helper only. The failure is recorded and fails the test,
// but the caller carries on with its next line.
static void compareWithDevice(EmulatedAmplifier &amp, int outs, int ins)
{
    const QString difference = linkUpDifference(amp, outs, ins);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Counts the signals whose first argument equals the given flag. Progress signals carry false for
// a step and true for the end, so the two kinds are counted apart.
static int count(const QSignalSpy &spy, bool last)
{
    int n = 0;
    for (const QList<QVariant> &args : spy)
        n += args.at(0).toBool() == last ? 1 : 0;
    return n;
}

// Runs before each row as well as each plain test, so no scene data of an earlier link-up can make
// a comparison pass.
void TestLinkUp::init()
{
    std::memset(&liveAppVar, 0, sizeof liveAppVar);
    for (auto &name : sceneNames)
        std::memset(name, 0, sizeof name);
}

void TestLinkUp::linkUpPerModel_data()
{
    addModelRows();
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
    // The steps are the chunks, 3 for the header, 6 per output and 3 per input, plus 7 scene names
    // and 3 thresholds, which gives the 13. With 10 outputs and 8 inputs that is 13 + 60 + 24 =
    // 97.
    QCOMPARE(count(progress, false), 13 + 6 * outs + 3 * ins);
    QCOMPARE(count(progress, true), 1);
    QCOMPARE(ready.count(), 1);
    // Counted at the emulator, so a chunk asked for twice would show here even if the progress
    // signals came out right.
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
    // Set in the middle of the chunks: 20 steps lie well below the 87 chunks of this model, so a
    // chunk request is sure to follow and lose its answer.
    link.amp().dropAnswers(1, Cmd::PresetChunk);

    QVERIFY(!link.linkUp()); // stalls: nothing answers the chunk
    QCOMPARE(link.comm().transferState(), DSPCommunicator::TransferState::Reading);
    // While the read is stalled, the live state must stay as it was, byte for byte.
    QVERIFY(std::memcmp(&before, &liveAppVar, sizeof before) == 0);

    link.comm().onAnswerTimeout();
    QVERIFY(link.linkUp());
    compareWithDevice(link.amp(), 10, 8);
    // The same total as for an undisturbed read, so the repeated request does not count as a
    // further step.
    QCOMPARE(count(progress, false), 13 + 6 * 10 + 3 * 8);
    QCOMPARE(failed.count(), 0);
}

// The worker asks for the first chunk itself; its loss is caught all the same.
void TestLinkUp::firstAnswerOfTheWorkerIsWatched()
{
    // With false the test starts the read itself through UsbInit. The drop is set before that call
    // so that it hits the very first chunk request.
    LinkHarness link(Model::V7, false);
    link.amp().dropAnswers(1, Cmd::PresetChunk);
    QCOMPARE(link.worker().UsbInit(), 0);
    QCOMPARE(link.comm().transferState(), DSPCommunicator::TransferState::Reading);
    // The first link-up attempt stalls on the lost answer; the timeout then has the chunk asked
    // for again, and the second attempt runs to the end.
    QVERIFY(!link.linkUp());
    link.comm().onAnswerTimeout();
    QVERIFY(link.linkUp());
    compareWithDevice(link.amp(), 9, 4);
}

void TestLinkUp::answerTimerResendsByItself()
{
    LinkHarness link(Model::R3);
    // A short timeout in milliseconds keeps the real wait brief. This test does not call
    // onAnswerTimeout, so the repeat can come from the timer alone.
    link.comm().setAnswerTimeout(20);
    QSignalSpy progress(&link.comm(), &DSPCommunicator::loadingProgressUpdated);
    QVERIFY(pumpToStep(link, progress, 5));
    link.amp().dropAnswers(1, Cmd::PresetName);
    QVERIFY(!link.linkUp());
    // The timer asks again by itself; the link then carries on.
    QSignalSpy sent(&link.comm(), &DSPCommunicator::eqParams_0x16);
    // The spy was made after the stall, so what it records is the repeat. QTRY_VERIFY runs the
    // event loop while it waits, which the timer needs in order to fire.
    QTRY_VERIFY(!sent.isEmpty());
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

    // Runs MaxResends + 1 times: each of the first MaxResends timeouts asks again, and the last
    // one gives up. The check inside the loop sits before the timeout, so it proves that no
    // failure is reported too early.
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
    // One further new request went out after the count was taken, followed by its MaxResends
    // repeats. The link-up attempt just before would add to this if a failed transfer still sent
    // anything.
    QCOMPARE(link.emulator().requests(Cmd::PresetChunk).size(),
             asked + 1 + DSPCommunicator::MaxResends);
    QVERIFY(std::memcmp(&before, &liveAppVar, sizeof before) == 0);
}

// Edits the echo or the length of the answer to the next chunk request.
using Damage = void (*)(QByteArray &answer, int outs, int ins);

// In the answer, bytes 7 to 10 echo preset, input, output and chunk number, and byte 2 holds the
// low byte of the length. A 272-byte output record takes chunks 0 to 5, and a 128-byte input
// record or header takes 0 to 2, so 6 and 3 are the first numbers past the end.
void TestLinkUp::damagedChunkEcho_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<void *>("damage");
    // The edit travels as a void pointer, a type Qt's test tables already know, and is cast back
    // to the same function type before it is called.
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
    // The length counts three bytes ahead of the echo, the four echo bytes and the data. A full
    // chunk would be 7 + 48 = 55; here 27 announces 20 data bytes, and in the next row 5 leaves
    // room for just two echo bytes.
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
    // The drop is set once request number `step` is out, so it hits the request after it. Setting
    // it earlier could lose another answer and shift the step under test.
    QVERIFY(link.pump([&] { return chunkRequests().size() >= step; }));
    link.amp().dropAnswers(1, Cmd::PresetChunk);
    QVERIFY(link.pump([&] { return chunkRequests().size() > step; }));
    QCOMPARE(progress.count(), step);
    const QByteArray request = chunkRequests().last().report;
    // The request carries the same four numbers as the answer, but one byte earlier, at 6 to 9.
    const int p = quint8(request[6]), in = quint8(request[7]), out = quint8(request[8]),
              c = quint8(request[9]);
    // Start of the record in the image: a 128-byte header, 16 outputs of 272 bytes up to 4480,
    // then inputs of 128 bytes. Output 3, chunk 2 starts at 128 + 2 * 272 + 2 * 48 = 768.
    const int base = out ? 128 + (out - 1) * 272 : in ? 4480 + (in - 1) * 128 : 0;
    QByteArray answer = EmulatorCodec::framedAnswer(
            Report::AnswerRead, Cmd::PresetChunk,
            QByteArray().append(char(p)).append(char(in)).append(char(out)).append(char(c))
                    + link.amp().imageBytes(p, base + c * 48, 48));
    reinterpret_cast<Damage>(damage)(answer, 10, 8);
    link.amp().injectAnswer(answer);
    // Copied after the damaged answer was queued but before the pump delivers it, so the
    // comparison below covers exactly the handling of that answer.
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

// Answers that arrive when no sequence asked for them, or a sequence cut by
// the device, on an F5 (10 outputs, 8 inputs).
using Scenario = std::function<void(LinkHarness &link)>;
Q_DECLARE_METATYPE(Scenario)

// A chunk answer whose bytes differ from everything the device holds.
static QByteArray strayChunk(int p, int in, int out, int c)
{
    return EmulatorCodec::framedAnswer(
            Report::AnswerRead, Cmd::PresetChunk,
            QByteArray().append(char(p)).append(char(in)).append(char(out)).append(char(c))
                    + QByteArray(48, 'Z'));
}

static QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each row brings its own little script and the number of transferFailed signals it should cause.
// The shared checks, complete state and no protocol violations, follow in the test itself.
void TestLinkUp::answersOutOfTurn_data()
{
    QTest::addColumn<int>("failures"); // transferFailed reports expected
    QTest::addColumn<Scenario>("scenario");
    QTest::newRow("stray threshold answer before the link-up")
            << 0 << Scenario([](LinkHarness &link) {
                   link.comm()._recv_data_handle(EmulatorCodec::framedAnswer(
                           Report::AnswerRead, Cmd::Threshold, QByteArray::fromHex("0300003C00")));
                   QVERIFY(!link.comm().isInitDone());
                   QCOMPARE(link.worker().UsbInit(), 0);
                   QVERIFY(link.linkUp());
               });
    QTest::newRow("second link-up on the same communicator")
            << 0 << Scenario([](LinkHarness &link) {
                   QCOMPARE(link.worker().UsbInit(), 0);
                   QVERIFY(link.linkUp());
                   // New device contents between the two reads: the final comparison passes only
                   // if the second read really replaced the data of the first.
                   fillDevice(link.amp(), 21);
                   QCOMPARE(link.worker().UsbInit(), 0);
                   QVERIFY(link.linkUp());
                   QCOMPARE(link.emulator().requests(Cmd::PresetChunk).size(),
                            2 * (3 + 6 * 10 + 3 * 8));
               });
    QTest::newRow("unasked last chunk of preset 6 after a fetch")
            << 0 << Scenario([](LinkHarness &link) {
                   QCOMPARE(link.worker().UsbInit(), 0);
                   QVERIFY(link.linkUp());
                   QTemporaryDir dir;
                   const QString file = dir.filePath("device.ini");
                   QSignalSpy fetch(&link.comm(), &DSPCommunicator::fetchPrefsUpdated);
                   QVERIFY(link.comm().dsp_fetch_prefs(file));
                   QVERIFY(link.pump(
                           [&] { return !fetch.isEmpty() && fetch.last().at(0).toBool(); }));
                   const QByteArray written = fileBytes(file);
                   const int steps = fetch.count();
                   // Preset 6, input 8, chunk 2 is the last chunk of a whole fetch on this model.
                   // Taken as asked for, it could end the fetch a second time and write the file
                   // again.
                   link.amp().injectAnswer(strayChunk(6, 8, 0, 2));
                   // A condition that stays false lets the pump run to its limit, which gives a
                   // wrong reaction time to show.
                   link.pump([] { return false; }, 500);
                   QCOMPARE(fetch.count(), steps);
                   QCOMPARE(fileBytes(file), written);
               });
    QTest::newRow("unasked chunk of another preset") << 0 << Scenario([](LinkHarness &link) {
        QCOMPARE(link.worker().UsbInit(), 0);
        QVERIFY(link.linkUp());
        const int asked = link.emulator().requests(Cmd::PresetChunk).size();
        link.amp().injectAnswer(strayChunk(3, 0, 0, 0));
        link.pump([] { return false; }, 500);
        QCOMPARE(link.emulator().requests(Cmd::PresetChunk).size(), asked);
        QCOMPARE(link.comm().transferState(), DSPCommunicator::TransferState::Idle);
        // The user's upload is not refused as if a transfer ran.
        QSignalSpy upload(&link.comm(), &DSPCommunicator::UploadSinglePcToDsp);
        QVERIFY(link.comm().dsp_upload_preset(0));
        QVERIFY(link.pump([&] { return !upload.isEmpty() && upload.last().at(0).toBool(); }));
    });
    // A recall asked twice, or its answer repeated on the way: the answer
    // that comes after the re-read has ended is waited for by nothing.
    QTest::newRow("recall answered again after its re-read")
            << 0 << Scenario([](LinkHarness &link) {
                   QCOMPARE(link.worker().UsbInit(), 0);
                   QVERIFY(link.linkUp());
                   // The recall is announced to the communicator before the worker sends it, so
                   // that its answer is expected when it arrives and starts the re-read.
                   QVERIFY(link.comm().expectSceneRecall(2));
                   link.worker().onLoadSingleScene(2);
                   QVERIFY(link.linkUp());
                   const int asked = link.emulator().requests(Cmd::PresetChunk).size();
                   // The repeated recall answer names preset 2 with FF for both input and output,
                   // unlike a chunk answer, which names a record.
                   link.amp().injectAnswer(EmulatorCodec::framedAnswer(
                           Report::AnswerRead, Cmd::PresetChunk,
                           QByteArray::fromHex("02FFFF00") + QByteArray(48, '\0')));
                   link.pump([] { return false; }, 500);
                   QCOMPARE(link.emulator().requests(Cmd::PresetChunk).size(), asked);
                   QCOMPARE(link.comm().transferState(), DSPCommunicator::TransferState::Idle);
                   // Nothing is asked again, and nothing fails.
                   for (int k = 0; k <= DSPCommunicator::MaxResends; ++k)
                       link.comm().onAnswerTimeout();
                   QCOMPARE(int(liveAppVar.currentSoundEffect), 2);
               });
    QTest::newRow("reset acknowledgement mid-upload") << 1 << Scenario([](LinkHarness &link) {
        QCOMPARE(link.worker().UsbInit(), 0);
        QVERIFY(link.linkUp());
        QSignalSpy upload(&link.comm(), &DSPCommunicator::UploadSinglePcToDsp);
        QSignalSpy failed(&link.comm(), &DSPCommunicator::transferFailed);
        QSignalSpy reset(&link.comm(), &DSPCommunicator::factoryResetDone);
        QVERIFY(link.comm().dsp_upload_preset(0));
        // Ten steps make sure the upload is under way, far from its end, when the reset goes out.
        QVERIFY(link.pump([&] { return upload.count() >= 10; }));
        link.worker().onResetDSP();
        QVERIFY(link.linkUp()); // the state is read again after the reset
        QCOMPARE(reset.count(), 1);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().at(0).toString(),
                 QStringLiteral("恢复出厂设置中断了场景传输,传输未完成！"));
        // An interrupted upload must not report its end as well: one failure, and no final true.
        for (const QList<QVariant> &args : upload)
            QVERIFY(!args.at(0).toBool());
        QCOMPARE(link.comm().transferState(), DSPCommunicator::TransferState::Idle);
        QVERIFY(link.comm().isInitDone());
        QVERIFY(link.comm().dsp_upload_preset(0));
    });
}

void TestLinkUp::answersOutOfTurn()
{
    QFETCH(Scenario, scenario);
    QFETCH(int, failures);
    LinkHarness link(Model::F5, false);
    fillDevice(link.amp(), 7);
    QSignalSpy failed(&link.comm(), &DSPCommunicator::transferFailed);
    // A failing check inside the script only leaves the lambda, so the failure has to be asked for
    // before the shared checks run.
    scenario(link);
    if (QTest::currentTestFailed())
        return;
    // The state read ended complete, with the device's data.
    compareWithDevice(link.amp(), 10, 8);
    QVERIFY(link.comm().isInitDone());
    QCOMPARE(failed.count(), failures);
    QVERIFY2(link.amp().violations().isEmpty(), link.emulator().violationText());
}

QTEST_MAIN(TestLinkUp)
#include "tst_linkup.moc"
