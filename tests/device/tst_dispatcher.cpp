/*
 * Drives a DSPCommunicator with hand-built 64-byte answers and checks what it stores, which
 * signals it emits and which requests it sends next. A typical test frames an answer, optionally
 * falsifies its length, passes it to the receive handler through feed, then inspects the signal
 * spies and the global image. Signals are counted right after feed returns, with no event loop run
 * between, so the tests depend on the handler answering synchronously. The globals liveAppVar and
 * sceneNames are shared by all tests and zeroed before each run. Probe registers awaited answers
 * directly, so a test can begin in the middle of a transfer.
 */
#include "appvar.h"
#include "dspcommunicator.h"
#include "emulatorcodec.h"
#include "protocol.h"
#include "report.h"
#include "reportbytes.h"

#include <cstring>
#include <memory>
#include <QSignalSpy>
#include <QtTest>

// The dispatcher fed single answers, as the device would send them, with the
// requests it emits in reply.
class TestDispatcher : public QObject
{
    Q_OBJECT
private slots:
    void init();
    // Qt Test pairs this with heartbeat() by the _data suffix: it fills the table first, then the
    // test runs once per row. Renaming one without the other breaks the pairing.
    void heartbeat_data();
    void heartbeat();
    void stateReadSteps();
    void thresholdSignReadsBack();
    void chunkBounds_data();
    void chunkBounds();
    void overlongTextsStayInTheirFields_data();
    void overlongTextsStayInTheirFields();
    void uploadChunksEachRecordExactly();
    void uploadMovesToTheNextPreset();
    void secondTransferIsRefused();
    void acknowledgements();
};

// Exposes the transfer fields the file loads normally set, and lets a test
// stand in for the request an answer belongs to: only answers a running
// transfer waits for are taken.
class Probe : public DSPCommunicator
{
public:
    using DSPCommunicator::DSPCommunicator;
    // With multi set, an upload goes on from preset to preset until last has been acknowledged;
    // uploadMovesToTheNextPreset covers both outcomes.
    void setMulti(bool multi, int last)
    {
        multiTransfer = multi;
        lastPreset = last;
    }
    bool multi() const { return multiTransfer; }
    // A field left at -1 is not pinned to a value: overlongTextsStayInTheirFields registers only
    // the command, and its answers are taken whatever selector they carry. Acknowledgements of an
    // upload need kind set to Uploading, because the default is Reading.
    void expect(quint8 type, quint8 command, int selector = -1, int in = -1, int out = -1,
                int chunk = -1, TransferState kind = TransferState::Reading)
    {
        state = kind;
        // Entries are appended, not replaced, so several calls queue several awaited answers. The
        // state, by contrast, is that of the latest call.
        requests.append({type, command, selector, in, out, chunk, QByteArray()});
    }
    void expectChunk(int p, int in, int out, int chunk)
    {
        expect(Report::AnswerRead, Cmd::PresetChunk, p, in, out, chunk);
    }
};

using ReportBytes::hex;

static QByteArray answer(quint8 type, quint8 command, const QByteArray &payload)
{
    return EmulatorCodec::framedAnswer(type, command, payload);
}

// N is little-endian in bytes 2 and 3 and counts three bytes ahead of the payload plus the
// payload: nine payload bytes give N 12. Only these two bytes change here; payload and checksum
// stay where the framing put them, so a row can claim more or less than the report really holds.
static QByteArray withLength(QByteArray report, int n)
{
    report[2] = char(n & 0xFF);
    report[3] = char(n >> 8);
    return report;
}

// Feeds the report from a heap buffer of exactly 64 bytes, so that a read
// past its end is caught.
static void feed(DSPCommunicator &c, const QByteArray &report)
{
    // The copy takes Report::Size bytes whatever the length of the array, so the report passed in
    // must be at least that long.
    std::unique_ptr<uchar[]> buffer(new uchar[Report::Size]);
    std::memcpy(buffer.get(), report.constData(), Report::Size);
    c._recv_data_handle(buffer.get());
}

// The data part is 48 bytes even for the last chunk of a record, which has room for only 32. The
// surplus fill bytes let chunkBounds see whether the handler cuts the chunk at the end of the
// record.
static QByteArray chunkAnswer(int p, int in, int out, int c, char fill = 'x')
{
    QByteArray payload;
    payload.append(char(p)).append(char(in)).append(char(out)).append(char(c));
    return answer(Report::AnswerRead, Cmd::PresetChunk, payload + QByteArray(48, fill));
}

// Returns the bytes of the k-th emitted request, counted from 0. In a request the command is byte
// 5 and its arguments start at byte 6; in an answer both sit one byte later. The index must be
// below spy.count().
static QByteArray request(const QSignalSpy &spy, int k)
{
    return spy.at(k).at(0).toByteArray();
}

// Qt Test calls this before every test function and every data row. Without it, names, thresholds
// or a source stored by one row would still be there in the next and could hide a missing write.
void TestDispatcher::init()
{
    std::memset(&liveAppVar, 0, sizeof liveAppVar);
    for (auto &name : sceneNames)
        std::memset(name, 0, sizeof name);
}

void TestDispatcher::heartbeat_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QVariantList>("codes"); // the model's source codes; empty: none given
    QTest::addColumn<QVariantList>("expected"); // empty: no heartbeat
    QTest::addColumn<int>("source"); // image byte 93 afterwards
    // Multi-byte values are low byte first: 58 82 is the level word 0x8258 and 78 80 is 0x8078.
    // The second byte is the source, the seventh (0A) the 10 in the expected list.
    const QByteArray beat = hex("03 02 58 82 00 00 0A 78 80");
    QTest::newRow("N 12: level word 0x8258 gives 60 dB")
            << 12 << beat << QVariantList{} << QVariantList{3, 2, 10, 0x8078, 60} << 2;
    QTest::newRow("N 9: none") << 9 << beat << QVariantList{} << QVariantList{} << 0;
    // The power-save word would be the CRC of a shorter answer.
    QTest::newRow("N 11: too short for the power word")
            << 11 << beat << QVariantList{} << QVariantList{} << 0;
    QTest::newRow("N 60: long answer still read")
            << 60 << beat << QVariantList{} << QVariantList{3, 2, 10, 0x8078, 60} << 2;
    // A source the model has no code for is told, not stored: the next scene
    // file would carry it.
    QTest::newRow("source 200 is no code")
            << 12 << hex("03 C8 58 82 00 00 0A 78 80") << QVariantList{}
            << QVariantList{3, 200, 10, 0x8078, 60} << 0;
    QTest::newRow("source 3 not among the model's codes")
            << 12 << hex("03 03 58 82 00 00 0A 78 80") << QVariantList{0, 1, 2}
            << QVariantList{3, 3, 10, 0x8078, 60} << 0;
    QTest::newRow("source 4 among the model's codes")
            << 12 << hex("03 04 58 82 00 00 0A 78 80") << QVariantList{0, 1, 4}
            << QVariantList{3, 4, 10, 0x8078, 60} << 4;
}

void TestDispatcher::heartbeat()
{
    QFETCH(int, n);
    QFETCH(QByteArray, payload);
    QFETCH(QVariantList, codes);
    QFETCH(QVariantList, expected);
    QFETCH(int, source);
    DSPCommunicator c(10, 8);
    // Rows without codes leave the rules unset. Source 2 is still stored then, while 200 is not,
    // so the handler has a limit of its own besides the model's predicate.
    if (!codes.isEmpty())
        c.setModelRules([codes](int code) { return codes.contains(code); }, 1000);
    QSignalSpy beats(&c, &DSPCommunicator::heartbeat);
    feed(c, withLength(answer(Report::AnswerRead, Cmd::KeepAlive, payload), n));
    // Checked before the early return, so that rows without a heartbeat also prove that no source
    // was stored.
    QCOMPARE(int(liveAppVar.inputSource), source);
    if (expected.isEmpty()) {
        QCOMPARE(beats.count(), 0);
        return;
    }
    QCOMPARE(beats.count(), 1);
    QCOMPARE(beats.first(), expected);
}

// The short paths of the state read: preset names, thresholds, device data,
// a recall and a chunk while the state is already read.
void TestDispatcher::stateReadSteps()
{
    {
        // Recall answer: only the header read of preset 0, no progress.
        DSPCommunicator recall(10, 8);
        QSignalSpy sent(&recall, &DSPCommunicator::eqParams_0x16);
        QSignalSpy progress(&recall, &DSPCommunicator::loadingProgressUpdated);
        // Nothing was registered as awaited here: a communicator that has not yet read the state
        // takes a recall answer unasked. FF FF in the input and output places marks it as a recall
        // rather than a chunk.
        feed(recall,
             answer(Report::AnswerRead, Cmd::PresetChunk,
                    hex("02 FF FF 00") + QByteArray(48, '\0')));
        QCOMPARE(sent.count(), 1);
        QCOMPARE(request(sent, 0).left(12), hex("A5 5A 06 00 01 80 00 00 00 00 BB E7"));
        QCOMPARE(progress.count(), 0);
    }
    Probe c(10, 8);
    QSignalSpy sent(&c, &DSPCommunicator::eqParams_0x16);
    QSignalSpy progress(&c, &DSPCommunicator::loadingProgressUpdated);
    QSignalSpy ready(&c, &DSPCommunicator::initUsbReady);

    // Name of preset 6: all three threshold reads at once.
    c.expect(Report::AnswerRead, Cmd::PresetName, 6);
    feed(c, answer(Report::AnswerRead, Cmd::PresetName, hex("06 00 00") + "Scene six"));
    QCOMPARE(QByteArray(sceneNames[6]), QByteArray("Scene six"));
    QCOMPARE(sent.count(), 3);
    // Nine bytes are compared, which leaves out the checksum: two marker bytes, N 5, direction,
    // command, the threshold number and two zero bytes.
    for (int t = 1; t <= 3; ++t)
        QCOMPARE(request(sent, t - 1).left(9), hex("A5 5A 05 00 01 B1") + char(t) + hex("00 00"));
    sent.clear();

    // A 3-byte threshold payload stores nothing, yet completes the type;
    // the state is read once all three are in, whichever came last.
    liveAppVar.thresholds[2] = 77;
    // Threshold 3 is answered first on purpose, and no expect call is needed: the three requests
    // the communicator has just sent are what it waits for.
    feed(c, answer(Report::AnswerRead, Cmd::Threshold, hex("03 00 00 3C 00 00")));
    QCOMPARE(liveAppVar.thresholds[2], 77);
    feed(c, answer(Report::AnswerRead, Cmd::Threshold, hex("01 00 00 3C 00")));
    QCOMPARE(ready.count(), 0);
    QVERIFY(!c.isInitDone());
    QCOMPARE(sent.count(), 0);
    feed(c, answer(Report::AnswerRead, Cmd::Threshold, hex("02 00 00 3C 00")));
    QCOMPARE(ready.count(), 1);
    QVERIFY(c.isInitDone());
    QCOMPARE(sent.count(), 5);
    // Relies on the five device commands having consecutive codes starting at DeviceId, and on the
    // requests leaving in that order.
    for (int k = 0; k < 5; ++k)
        QCOMPARE(quint8(request(sent, k)[5]), quint8(Cmd::DeviceId + k));
    sent.clear();

    // Once the state is read, preset-0 chunks change nothing.
    const int steps = progress.count();
    const AppVar before = c.image(0);
    // The chunk is registered as awaited, so it is the finished state read, not a missing request,
    // that has to keep it from being stored.
    c.expectChunk(0, 0, 0, 0);
    feed(c, chunkAnswer(0, 0, 0, 0));
    QCOMPARE(progress.count(), steps);
    QCOMPARE(sent.count(), 0);
    QVERIFY(std::memcmp(&before, &c.image(0), sizeof before) == 0);

    // Device texts: 19 bytes and a NUL of a 25-byte model text.
    feed(c, answer(Report::AnswerRead, Cmd::DeviceModel, "ABCDEFGHIJKLMNOPQRSTUVWXY"));
    QCOMPARE(QByteArray(liveAppVar.deviceModel), QByteArray("ABCDEFGHIJKLMNOPQRS"));
    // The two id bytes are stored in reverse order: 07 03 on the wire becomes deviceId[0] = 3 and
    // deviceId[1] = 7.
    feed(c, answer(Report::AnswerRead, Cmd::DeviceId, hex("07 03")));
    QCOMPARE(int(liveAppVar.deviceId[0]), 3);
    QCOMPARE(int(liveAppVar.deviceId[1]), 7);
    QCOMPARE(progress.count(), steps);
    // The version ends the read only with the other four in.
    feed(c, answer(Report::AnswerRead, Cmd::DeviceVersion, "V2.01"));
    feed(c, answer(Report::AnswerRead, Cmd::DeviceNumber, "SN7"));
    QCOMPARE(progress.count(), steps);
    QCOMPARE(c.transferState(), DSPCommunicator::TransferState::Reading);
    // The fifth and last of the device answers. Only now does progress report true and the state
    // return to Idle; after four it must still be Reading.
    feed(c, answer(Report::AnswerRead, Cmd::DeviceDate, "2025-01-02"));
    QCOMPARE(progress.count(), steps + 1);
    QCOMPARE(progress.last().at(0).toBool(), true);
    QCOMPARE(c.transferState(), DSPCommunicator::TransferState::Idle);

    // With the state read, a recall answer is waited for by nothing (a
    // recall clears initDone as it is asked): no re-read starts whose
    // answers the state would not take.
    feed(c, answer(Report::AnswerRead, Cmd::PresetChunk, hex("02 FF FF 00") + QByteArray(48, 0)));
    QCOMPARE(sent.count(), 0);
    QCOMPARE(c.transferState(), DSPCommunicator::TransferState::Idle);
    // Announcing the recall is what makes the same answer count. The identical bytes fed just
    // before had no effect.
    QVERIFY(c.expectSceneRecall(2));
    feed(c, answer(Report::AnswerRead, Cmd::PresetChunk, hex("02 FF FF 00") + QByteArray(48, 0)));
    QCOMPARE(sent.count(), 1);
    QCOMPARE(request(sent, 0).left(12), hex("A5 5A 06 00 01 80 00 00 00 00 BB E7"));
}

// What a threshold sender stores is what the read-back stores.
void TestDispatcher::thresholdSignReadsBack()
{
    Probe c(10, 8);
    QSignalSpy sent(&c, &DSPCommunicator::eqParams_0x16);
    c.expect(Report::AnswerRead, Cmd::Threshold, 1);
    c.expect(Report::AnswerRead, Cmd::Threshold, 2);
    // E2 FF is 0xFFE2, which is -30 as a signed 16-bit value but 65506 if read as unsigned.
    feed(c, answer(Report::AnswerRead, Cmd::Threshold, hex("01 00 00 E2 FF")));
    QCOMPARE(liveAppVar.thresholds[0], -30);
    // The sender gets the value that was just read back and must emit nothing. Threshold numbers
    // are one-based here and in the answers, so number 1 is thresholds[0].
    c.dsp_send_Mute_Thres_dB_para(1, -30);
    QCOMPARE(sent.count(), 0);
    feed(c, answer(Report::AnswerRead, Cmd::Threshold, hex("02 00 00 3C 00")));
    QCOMPARE(liveAppVar.thresholds[1], 60);
}

void TestDispatcher::chunkBounds_data()
{
    QTest::addColumn<int>("outs");
    QTest::addColumn<int>("ins");
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<int>("from"); // bytes of image 0 that may change
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("asked"); // a running read waits for this chunk
    // Rows with equal from and to expect the chunk to be dropped entirely. The offsets follow the
    // image layout: a 128-byte header, then 16 output records of 272 bytes, then input records of
    // 128 bytes starting at 128 + 16 * 272 = 4480. Each record is cut into 48-byte chunks with a
    // last one of 32, giving three for the header or an input and six for an output.
    QTest::newRow("header chunk 3") << 10 << 8 << chunkAnswer(0, 0, 0, 3) << 0 << 0 << true;
    QTest::newRow("output chunk 6") << 10 << 8 << chunkAnswer(0, 0, 1, 6) << 0 << 0 << true;
    QTest::newRow("output 11 of 10") << 10 << 8 << chunkAnswer(0, 0, 11, 0) << 0 << 0 << true;
    QTest::newRow("input 9 of 8") << 10 << 8 << chunkAnswer(0, 9, 0, 0) << 0 << 0 << true;
    QTest::newRow("input 0xFF") << 10 << 8 << chunkAnswer(0, 0xFF, 0, 0) << 0 << 0 << true;
    QTest::newRow("input chunk 200") << 10 << 8 << chunkAnswer(0, 1, 0, 200) << 0 << 0 << true;
    QTest::newRow("preset 7") << 10 << 8 << chunkAnswer(7, 0, 1, 0) << 0 << 0 << true;
    QTest::newRow("N 6: no chunk number")
            << 10 << 8 << withLength(chunkAnswer(0, 0, 0, 0), 6) << 0 << 0 << true;
    // N 40 less the three leading bytes and the four address bytes leaves 33 data bytes. An
    // incomplete chunk must not be stored in part.
    QTest::newRow("N 40: 33 of 48 bytes")
            << 10 << 8 << withLength(chunkAnswer(0, 0, 0, 0), 40) << 0 << 0 << true;
    QTest::newRow("last header chunk: 32 bytes")
            << 10 << 8 << chunkAnswer(0, 0, 0, 2) << 96 << 128 << true;
    QTest::newRow("last output chunk: 32 bytes")
            << 10 << 8 << chunkAnswer(0, 0, 10, 5) << 128 + 9 * 272 + 240 << 128 + 10 * 272 << true;
    // The 22nd input ends 16 bytes before the counts and the device id.
    QTest::newRow("last chunk of input 22") << 16 << 22 << chunkAnswer(0, 22, 0, 2)
                                            << 4480 + 21 * 128 + 96 << 4480 + 22 * 128 << true;
    QTest::newRow("N 0xFFFF is read inside the report")
            << 10 << 8 << withLength(chunkAnswer(0, 0, 0, 1), 0xFFFF) << 48 << 96 << true;
    // Nothing asked for them: no sequence starts or moves.
    QTest::newRow("unasked header chunk") << 10 << 8 << chunkAnswer(0, 0, 0, 0) << 0 << 0 << false;
    QTest::newRow("unasked chunk of preset 3")
            << 10 << 8 << chunkAnswer(3, 0, 2, 1) << 0 << 0 << false;
    QTest::newRow("unasked last chunk of preset 6")
            << 10 << 8 << chunkAnswer(6, 8, 0, 2) << 0 << 0 << false;
}

void TestDispatcher::chunkBounds()
{
    QFETCH(int, outs);
    QFETCH(int, ins);
    QFETCH(QByteArray, report);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, asked);
    Probe c{unsigned(outs), unsigned(ins)};
    // The awaited address is taken from the report itself, so in asked rows only the bounds can be
    // the reason for a refusal. The casts keep 0xFF at 255; as a signed char it would turn into
    // -1, the value for an unspecified field.
    if (asked)
        c.expectChunk(quint8(report[7]), quint8(report[8]), quint8(report[9]), quint8(report[10]));
    QSignalSpy sent(&c, &DSPCommunicator::eqParams_0x16);
    QSignalSpy progress(&c, &DSPCommunicator::loadingProgressUpdated);
    const AppVar before = c.image(0);
    feed(c, report);
    const auto *b = reinterpret_cast<const quint8 *>(&before);
    const auto *a = reinterpret_cast<const quint8 *>(&c.image(0));
    // The whole image is compared, not just the target range, so a stray write anywhere in the
    // structure is found and its offset named.
    for (int i = 0; i < int(sizeof(AppVar)); ++i) {
        const bool inside = i >= from && i < to;
        if (inside ? a[i] != 'x' : a[i] != b[i])
            QFAIL(qPrintable(QStringLiteral("byte %1 of image 0").arg(i)));
    }
    // An accepted chunk gives exactly one progress step and one follow-up request; a dropped one
    // gives neither.
    QCOMPARE(progress.count(), from == to ? 0 : 1);
    QCOMPARE(sent.count(), from == to ? 0 : 1);
}

void TestDispatcher::overlongTextsStayInTheirFields_data()
{
    QTest::addColumn<QByteArray>("report");
    // Each text is longer than its field and N claims far more than the report holds, so both the
    // field size and the report size have to limit the copy.
    QByteArray name
            = answer(Report::AnswerRead, Cmd::PresetName, hex("02 00 00") + QByteArray(40, 'N'));
    QTest::newRow("preset name N 0xFFFF") << withLength(name, 0xFFFF);
    QByteArray chn
            = answer(Report::AnswerRead, Cmd::ChannelName, hex("00 00 03") + QByteArray(40, 'C'));
    QTest::newRow("channel name N 0xFFFF") << withLength(chn, 0xFFFF);
    QByteArray model = answer(Report::AnswerRead, Cmd::DeviceVersion, QByteArray(50, 'V'));
    QTest::newRow("version N 0xFFFF") << withLength(model, 0xFFFF);
}

void TestDispatcher::overlongTextsStayInTheirFields()
{
    QFETCH(QByteArray, report);
    Probe c(10, 8);
    c.expect(Report::AnswerRead, quint8(report[6]));
    const AppVar before = liveAppVar;
    feed(c, report);
    // The length is given explicitly because a name that fills all 20 bytes has no terminating
    // NUL. For the other two reports the same bytes must still be zero.
    QCOMPARE(QByteArray(sceneNames[2], 20),
             quint8(report[6]) == Cmd::PresetName ? QByteArray(20, 'N') : QByteArray(20, '\0'));
    // The output number in the answer is one-based, so 03 lands in out[2]. Its ten bytes may be
    // filled completely, whereas the version below keeps its last byte for a NUL.
    if (quint8(report[6]) == Cmd::ChannelName)
        QCOMPARE(QByteArray(liveAppVar.out[2].name, 10), QByteArray(10, 'C'));
    if (quint8(report[6]) == Cmd::DeviceVersion)
        QCOMPARE(QByteArray(liveAppVar.deviceVersion), QByteArray(29, 'V'));
    // Nothing beyond the field moved.
    QCOMPARE(QByteArray(liveAppVar.softwareVersion, 30), QByteArray(before.softwareVersion, 30));
    QCOMPARE(QByteArray(liveAppVar.out[3].name, 10), QByteArray(before.out[3].name, 10));
}

// Acknowledges every chunk request, as the device does, until none comes.
static int acknowledgeAll(DSPCommunicator &c, QSignalSpy &sent, QList<QByteArray> *chunks)
{
    int k = 0;
    for (; k < sent.count() && k < 1000; ++k) {
        const QByteArray r = request(sent, k);
        if (quint8(r[5]) != Cmd::PresetChunk || quint8(r[4]) != Report::DirWrite)
            continue;
        if (chunks)
            chunks->append(r);
        // Bytes 6 to 9 of the request are preset, input, output and chunk; echoing them tells the
        // communicator which chunk was taken.
        feed(c, answer(Report::AnswerWrite, Cmd::PresetChunk, r.mid(6, 4)));
    }
    return k;
}

void TestDispatcher::uploadChunksEachRecordExactly()
{
    DSPCommunicator c(2, 1);
    // Fills the image up to the end of the first input record. As 11 is odd, the pattern repeats
    // only after 256 bytes, so a chunk taken from a slightly wrong offset does not match.
    for (int i = 0; i < 4480 + 128; ++i)
        reinterpret_cast<quint8 *>(&liveAppVar)[i] = quint8(i * 11 + 3);
    QSignalSpy sent(&c, &DSPCommunicator::eqParams_0x16);
    QSignalSpy single(&c, &DSPCommunicator::UploadSinglePcToDsp);
    QVERIFY(c.dsp_upload_preset(0));
    QList<QByteArray> chunks;
    acknowledgeAll(c, sent, &chunks);

    // Three header chunks, six for each of the two outputs and three for the single input.
    QCOMPARE(chunks.size(), 3 + 12 + 3);
    const QVector<int> lengths{48, 48, 32, 48, 48, 48, 48, 48, 32,
                               48, 48, 48, 48, 48, 32, 48, 48, 32};
    // Start of the header, output 1, output 2 (128 + 272) and input 1. Outputs 3 to 16 are skipped
    // in the upload, yet input 1 stays at its fixed place.
    const QVector<int> bases{0, 128, 400, 4480};
    int record = 0, chunk = 0;
    for (int k = 0; k < chunks.size(); ++k) {
        const QByteArray &r = chunks[k];
        // N counts direction, command and the four address bytes before the data, so a full chunk
        // has N 54 and a last one N 38.
        const int n = quint8(r[2]) - 6;
        QCOMPARE(n, lengths[k]);
        QCOMPARE(int(quint8(r[9])), chunk);
        const int offset = bases[record] + chunk * 48;
        QCOMPARE(r.mid(10, n), QByteArray(reinterpret_cast<const char *>(&liveAppVar) + offset, n));
        ++chunk;
        // Only the last chunk of a record has 32 bytes, so this length marks the step to the next
        // record, where chunk numbers start at 0 again.
        if (n == 32)
            ++record, chunk = 0;
    }
    QCOMPARE(single.count(), 19);
    QCOMPARE(single.last().at(0).toBool(), true);
    QCOMPARE(c.transferState(), DSPCommunicator::TransferState::Idle);
}

void TestDispatcher::uploadMovesToTheNextPreset()
{
    Probe c(10, 8);
    c.setMulti(true, 6);
    const auto uploading = DSPCommunicator::TransferState::Uploading;
    // Input 8, chunk 2 is the last chunk of a preset with eight inputs, so its acknowledgement
    // completes preset 3.
    c.expect(Report::AnswerWrite, Cmd::PresetChunk, 3, 8, 0, 2, uploading);
    QSignalSpy sent(&c, &DSPCommunicator::eqParams_0x16);
    QSignalSpy uploads(&c, &DSPCommunicator::uploadPrefsUpdated);
    feed(c, answer(Report::AnswerWrite, Cmd::PresetChunk, hex("03 08 00 02")));
    QCOMPARE(sent.count(), 1);
    // A write of preset 4 from its very first header chunk; N 54 below confirms that it carries 48
    // data bytes.
    QCOMPARE(request(sent, 0).mid(4, 6), hex("02 80 04 00 00 00"));
    QCOMPARE(quint8(request(sent, 0)[2]), quint8(54));
    QCOMPARE(uploads.count(), 1);
    QCOMPARE(uploads.first().at(0).toBool(), false);

    // The last preset ends the transfer.
    Probe last(10, 8);
    last.setMulti(true, 3);
    last.expect(Report::AnswerWrite, Cmd::PresetChunk, 3, 8, 0, 2, uploading);
    QSignalSpy lastUploads(&last, &DSPCommunicator::uploadPrefsUpdated);
    feed(last, answer(Report::AnswerWrite, Cmd::PresetChunk, hex("03 08 00 02")));
    // One signal for the finished preset and one for the whole transfer, the latter with true. The
    // multi flag must be cleared as well, or a later single upload would run on.
    QCOMPARE(lastUploads.count(), 2);
    QCOMPARE(lastUploads.last().at(0).toBool(), true);
    QVERIFY(!last.multi());
}

void TestDispatcher::secondTransferIsRefused()
{
    DSPCommunicator c(10, 8);
    QSignalSpy sent(&c, &DSPCommunicator::eqParams_0x16);
    QVERIFY(c.dsp_fetch_prefs(QStringLiteral("unused.ini")));
    QCOMPARE(sent.count(), 1);
    QVERIFY(!c.dsp_fetch_prefs(QStringLiteral("other.ini")));
    QVERIFY(!c.dsp_upload_preset(0));
    // A recall answer would start a re-read in the middle of the fetch.
    feed(c, answer(Report::AnswerRead, Cmd::PresetChunk, hex("02 FF FF 00") + QByteArray(48, 0)));
    // An answer the fetch did not ask for moves nothing.
    feed(c, chunkAnswer(1, 0, 0, 1));
    QCOMPARE(sent.count(), 1);
    QCOMPARE(c.transferState(), DSPCommunicator::TransferState::Fetching);
    feed(c, chunkAnswer(1, 0, 0, 0));
    QCOMPARE(sent.count(), 2);
    QCOMPARE(request(sent, 1).mid(4, 6), hex("01 80 01 00 00 01"));
}

void TestDispatcher::acknowledgements()
{
    Probe c(10, 8);
    QSignalSpy sent(&c, &DSPCommunicator::eqParams_0x16);
    QSignalSpy saved(&c, &DSPCommunicator::sceneSaved);
    QSignalSpy deleted(&c, &DSPCommunicator::scenesDeleted);
    QSignalSpy names(&c, &DSPCommunicator::sceneNameUpadted);
    QSignalSpy uploads(&c, &DSPCommunicator::uploadPrefsUpdated);

    // FF FF in place of input and output marks the acknowledgement of a saved scene, not of an
    // uploaded chunk, and no next chunk may follow.
    feed(c, answer(Report::AnswerWrite, Cmd::PresetChunk, hex("03 FF FF 00")));
    QCOMPARE(saved.count(), 1);
    QCOMPARE(uploads.count(), 1);
    QCOMPARE(sent.count(), 0);

    feed(c, answer(Report::AnswerWrite, Cmd::SceneDelete, hex("FF 00 FF 05")));
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(names.count(), 1);

    // Only threshold 3 is registered, so its answer alone completes the state read: what counts is
    // that no awaited threshold remains, not that three have arrived.
    c.expect(Report::AnswerRead, Cmd::Threshold, 3);
    feed(c, answer(Report::AnswerRead, Cmd::Threshold, hex("03 00 00 3C 00")));
    QVERIFY(c.isInitDone());
    // Drops the requests that completing the state read has emitted, so that the count below
    // covers the factory reset alone.
    sent.clear();
    QSignalSpy reset(&c, &DSPCommunicator::factoryResetDone);
    feed(c, answer(Report::AnswerWrite, Cmd::FactoryReset, hex("01")));
    QCOMPARE(reset.count(), 1);
    // A reset makes the stored state stale, so the read starts over with the header of preset 0,
    // as after a recall.
    QVERIFY(!c.isInitDone());
    QCOMPARE(sent.count(), 1);
    QCOMPARE(request(sent, 0).left(12), hex("A5 5A 06 00 01 80 00 00 00 00 BB E7"));
}

// Supplies main() with an application object. The moc include after it is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestDispatcher)
#include "tst_dispatcher.moc"
