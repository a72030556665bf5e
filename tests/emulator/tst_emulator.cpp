/*
 * Checks an emulated amplifier byte for byte through the calls a HID client makes: init, open,
 * write, read and close. The common path is openAmp() for a non-blocking handle, req() or
 * buildShortRequest() for the framing, send() to write and next() to take one answer. Answers
 * queue up per handle until read, so a test that sends several requests has to drain them in
 * order. Besides the answers, the tests look at the stored images (0 is the live state, 1 to 6 the
 * scenes), the log of violations and the state file. Further tests cover injected faults,
 * installation from the environment and use from two threads.
 */
#include "emulatedamplifier.h"
#include "emulatorcodec.h"
#include "emulatorfixture.h"
#include "emulatorinstaller.h"
#include "hidbackend.h"
#include "modelrows.h"
#include "protocol.h"
#include "report.h"
#include "reportbytes.h"

#include <atomic>
#include <cstring>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

// The amplifier seen from outside: requests built by the tool's framing code go
// in through the HID calls, answers come back as bytes.
class TestEmulator : public QObject
{
    Q_OBJECT
private slots:
    void codecVectors_data();
    void codecVectors();
    void identification_data();
    void identification();
    void chunkOfFactoryImage();
    void factoryCrossovers_data();
    void factoryCrossovers();
    void violations_data();
    void violations();
    void scenes();
    void uploadChunks();
    void faults();
    void heldWrites();
    void neverReleasedHoldFails();
    void handles();
    void stateFile();
    void stateFileFollowsEachChange_data();
    void stateFileFollowsEachChange();
    void installer_data();
    void installer();
    void installFromEnvironment();
    void concurrentOpenAndTraffic();
};

using ReportBytes::hex;
using ReportBytes::padded;

// Returns what the emulator's write returns: 65 for a report taken whole, 64 under
// setShortWrites(), -1 when the device is gone or a hold runs out. The extra byte over the 64 of
// the report is the report id that toWriteForm() puts in front.
static int send(EmulatedAmplifier &amp, int handle, const QByteArray &report64)
{
    const QByteArray w = toWriteForm(report64);
    return amp.write(handle, reinterpret_cast<const unsigned char *>(w.constData()),
                     size_t(w.size()));
}

// Takes the oldest queued answer. An empty result stands both for "nothing waiting" (0) and for a
// failed read (-1), so tests that must tell these apart call read() themselves. The handle has to
// be non-blocking, because an empty blocking read is logged as a violation.
static QByteArray next(EmulatedAmplifier &amp, int handle)
{
    unsigned char buffer[Report::Size] = {};
    const int n = amp.read(handle, buffer, sizeof buffer);
    return n > 0 ? QByteArray(reinterpret_cast<const char *>(buffer), n) : QByteArray();
}

// The handle is returned unchecked; a test that depends on the open succeeding, such as the replug
// in faults(), verifies that it is above 0.
static int openAmp(EmulatedAmplifier &amp)
{
    amp.hidInit();
    const int h = amp.open(Usb::VendorId, Usb::ProductNormal);
    amp.setNonblocking(h, 1);
    return h;
}

// Direction 1 reads and 2 writes; the answer repeats it with the top bit set, as 81 or 82. Output
// and input numbers count from 1, with 0 where that side is not addressed.
static QByteArray req(quint8 dir, quint8 cmd, quint8 sel, quint8 in, quint8 out,
                      const QByteArray &data = QByteArray())
{
    return buildFramedRequest(dir, cmd, sel, in, out, data);
}

// The data table carries this as int, which saves registering the enum as a meta type for QTest.
enum Setup { Plain, HeartbeatState };

void TestEmulator::codecVectors_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");
    // After the command byte 66 come the scene 02, the source 01 and the level word 0x8258 low
    // byte first as 58 82. Near the end stand the auto mute 07 and the power save bytes 78 80. The
    // HeartbeatState setup puts all of these values into the device beforehand.
    QTest::newRow("keep-alive") << int(HeartbeatState)
                                << buildShortRequest(Report::DirRead, Cmd::KeepAlive)
                                << hex("A5 5A 0C 00 81 00 66 02 01 58 82 00 00 07 78 80 B4 B5");
    // The length byte counts from the direction byte to the end of the data, without the CRC: 0B
    // is 81 00 F1 plus eight text characters.
    QTest::newRow("F1 model text")
            << int(Plain) << buildShortRequest(Report::DirRead, Cmd::DeviceModel)
            << hex("A5 5A 0B 00 81 00 F1 46 35 20 20 20 20 30 31 B4 93");
    QTest::newRow("F0 id bytes") << int(Plain) << req(1, Cmd::DeviceId, 0, 0, 0)
                                 << hex("A5 5A 05 00 81 00 F0 02 01 37 64");
    QTest::newRow("B1 threshold 1") << int(Plain) << req(1, Cmd::Threshold, 1, 0, 0)
                                    << hex("A5 5A 08 00 81 00 B1 01 00 00 3C 00 BC A4");
    QTest::newRow("0x86 preset 0") << int(Plain) << req(1, Cmd::PresetName, 0, 0, 0)
                                   << hex("A5 5A 1A 00 81 00 86 00 00 00 46 61 63 74 6F 72 79 00 "
                                          "00 00 00 00 00 00 00 00 00 00 "
                                          "00 00 E7 AD");
    QTest::newRow("ack upload chunk")
            << int(Plain)
            << req(2, Cmd::PresetChunk, 0, 0, 0, QByteArray(1, '\0') + QByteArray(48, '\0'))
            << hex("A5 5A 07 00 82 00 80 00 00 00 00 61 58");
    QTest::newRow("ack scene delete")
            << int(Plain)
            << req(2, Cmd::SceneDelete, 0xFF, 0, 0xFF, hex("05") + QByteArray(20, '\0'))
            << hex("A5 5A 07 00 82 00 81 FF 00 FF 05 C9 EA");
    // This request is written out as bytes because it is shorter than the frames req() builds: its
    // length is 4, with no input or output fields.
    QTest::newRow("ack factory reset") << int(Plain) << padded(hex("A5 5A 04 00 02 C0 01 00 0F FE"))
                                       << hex("A5 5A 07 00 82 00 C0 01 00 00 00 BD 3F");
}

void TestEmulator::codecVectors()
{
    QFETCH(int, setup);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    EmulatedAmplifier amp(Model::F5);
    const int h = openAmp(amp);
    if (setup == HeartbeatState) {
        // image() hands out the live state as a value to edit, and setImage() puts it back. Auto
        // mute and power save are set by requests instead, as they are kept outside the image.
        AppVar live = amp.image(0);
        live.currentSoundEffect = 2;
        live.inputSource = 1;
        live.masterLevelWord = 0x8258;
        amp.setImage(0, live);
        send(amp, h, req(2, Cmd::AutoMute, 0, 0, 0, hex("07 00")));
        send(amp, h, req(2, Cmd::PowerSave, 0, 0, 0, hex("78 80")));
        // Drains the two write acknowledgements, so that the next read returns the answer to the
        // request under test.
        QVERIFY(!next(amp, h).isEmpty());
        QVERIFY(!next(amp, h).isEmpty());
    }
    QCOMPARE(send(amp, h, request), 65);
    QCOMPARE(next(amp, h), padded(answer));
    QCOMPARE(next(amp, h), QByteArray()); // exactly one answer
    QVERIFY2(amp.violations().isEmpty(), qPrintable(amp.violations().join("; ")));
}

// Every text is eight characters: the model name padded with spaces, then "01". ORBI59 fills its
// six places and needs no padding.
void TestEmulator::identification_data()
{
    QTest::addColumn<uint>("model");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("crc");
    QTest::newRow("R3") << uint(Model::R3) << QByteArray("R3    01") << hex("48 00");
    QTest::newRow("R3+") << uint(Model::R3Plus) << QByteArray("R3+   01") << hex("EA C3");
    QTest::newRow("G9") << uint(Model::G9) << QByteArray("G9    01") << hex("0C 86");
    QTest::newRow("F5") << uint(Model::F5) << QByteArray("F5    01") << hex("B4 93");
    QTest::newRow("QLX71") << uint(Model::QLX71) << QByteArray("QLX71 01") << hex("F6 80");
    QTest::newRow("ORBI59") << uint(Model::ORBI59) << QByteArray("ORBI5901") << hex("0B 7F");
    QTest::newRow("W47") << uint(Model::W47) << QByteArray("W47   01") << hex("77 83");
    QTest::newRow("G9Ace") << uint(Model::G9Ace) << QByteArray("G9ACE 01") << hex("2D 8E");
    QTest::newRow("J35") << uint(Model::J35) << QByteArray("J35   01") << hex("A3 7A");
    QTest::newRow("H2") << uint(Model::H2) << QByteArray("H2    01") << hex("E1 14");
    QTest::newRow("V7") << uint(Model::V7) << QByteArray("V7    01") << hex("E3 CE");
    QTest::newRow("R3Lite") << uint(Model::R3Lite) << QByteArray("R3Lite01") << hex("30 A4");
}

void TestEmulator::identification()
{
    QFETCH(uint, model);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, crc);
    EmulatedAmplifier amp(model);
    const int h = openAmp(amp);
    // The CRC bytes in the table cover the whole frame, so a change to the text needs new ones.
    const QByteArray expected = padded(hex("A5 5A 0B 00 81 00 F1") + text + crc);
    // Both framings of the question get the same answer.
    send(amp, h, buildShortRequest(Report::DirRead, Cmd::DeviceModel));
    QCOMPARE(next(amp, h), expected);
    send(amp, h, req(1, Cmd::DeviceModel, 0, 0, 0));
    QCOMPARE(next(amp, h), expected);

    const AmpProfile &p = amp.profile();
    const AppVar live = amp.image(0);
    QCOMPARE(int(live.outChannelCount), p.outputs);
    QCOMPARE(int(live.inChannelCount), p.inputs);
    // Both masks set one bit for each item present: the 10 outputs of the F5 give (1 << 10) - 1 =
    // 0x3FF.
    QCOMPARE(int(live.bridgeSupports), (1 << p.bridgePairs) - 1);
    QCOMPARE(int(live.outChDisplaySet), (1 << p.outputs) - 1);

    // Models without a legacyText skip this part. The legacy answer has its text at offset 4, and
    // the length 0B covers 01 00 00 and the eight characters.
    if (p.legacyText) {
        amp.setLegacyIdentity(true);
        send(amp, h, buildShortRequest(Report::DirRead, Cmd::DeviceModel));
        const QByteArray legacy = next(amp, h);
        QCOMPARE(legacy.left(4), hex("0B 01 00 00"));
        QCOMPARE(legacy.mid(4, 8), QByteArray(p.legacyText));
        QVERIFY(legacyReportValid(reinterpret_cast<const quint8 *>(legacy.constData())));
    }
    QVERIFY(amp.violations().isEmpty());
}

void TestEmulator::chunkOfFactoryImage()
{
    EmulatedAmplifier amp(Model::F5);
    const int h = openAmp(amp);
    send(amp, h, req(1, Cmd::PresetChunk, 0, 0, 1, hex("00")));
    // Each band takes 7 bytes, so a 48-byte chunk holds six whole bands (42 bytes) and the first 6
    // bytes of the seventh. That is why seven frequencies are listed and the result is cut at 48.
    QByteArray bands;
    for (int f : {20, 25, 32, 40, 50, 63, 80})
        bands += QByteArray(1, '\0') + QByteArray(1, char(f)) + hex("00 96 00 B0 01");
    const QByteArray expected
            = padded(hex("A5 5A 37 00 81 00 80 00 00 01 00") + bands.left(48) + hex("DC 2D"));
    QCOMPARE(next(amp, h), expected);

    // Chunks read past the record serve the following bytes; past the image, zeros.
    send(amp, h, req(1, Cmd::PresetChunk, 0, 8, 0, hex("02")));
    const QByteArray spill = next(amp, h);
    // Input records start at 4480 and are 128 bytes apart, so input 8 lies at 4480 + 7 * 128.
    // Chunk 2 begins at 2 * 48 = 96 and ends at 144, which is 16 bytes beyond that record. In the
    // answer the chunk data follows ten header bytes and the chunk number, hence offset 11.
    QCOMPARE(spill.mid(11, 48), amp.imageBytes(0, 4480 + 7 * 128 + 96, 48));
    QVERIFY(amp.violations().isEmpty());
}

void TestEmulator::factoryCrossovers_data()
{
    addModelRows();
}

// Every output of the live state and the six scenes leaves the factory with
// both crossovers off at 20 Hz and 20 kHz, Butterworth, and the device says so.
void TestEmulator::factoryCrossovers()
{
    QFETCH(quint32, model);
    EmulatedAmplifier amp{Select(model)};
    const int outputs = amp.profile().outputs;
    // Image 0, the live state, is part of this range, so it and the six scenes are checked alike.
    for (int p = 0; p < AppVarLimits::SceneCount; ++p) {
        const AppVar img = amp.factoryImage(p);
        for (int o = 0; o < outputs; ++o) {
            const OutChannelRecord &r = img.out[o];
            QCOMPARE(int(r.hpFreq), 20);
            QCOMPARE(int(r.lpFreq), 20000);
            QCOMPARE(int(r.hpSlope), 0);
            QCOMPARE(int(r.lpSlope), 0);
            QCOMPARE(int(r.hpType), 0);
            QCOMPARE(int(r.lpType), 0);
        }
    }
    // Chunk 4 of the last output's record holds its bytes 192..239: the
    // crossover fields sit at 217..224.
    const int h = openAmp(amp);
    // Requests number outputs from 1, so the count itself addresses the last output, which is
    // out[outputs - 1] in the loop above.
    send(amp, h, req(1, Cmd::PresetChunk, 0, 0, quint8(outputs), hex("04")));
    // Record byte 217 lands at 10 + 1 + 25 = 36 of the answer. Frequencies are stored low byte
    // first: 14 00 is 20 and 20 4E is 20000.
    QCOMPARE(next(amp, h).mid(10 + 1 + 217 - 192, 8), hex("00 14 00 00 00 20 4E 00"));
    QVERIFY(amp.violations().isEmpty());
}

void TestEmulator::violations_data()
{
    QTest::addColumn<QByteArray>("write"); // 65-byte write form (or shorter)
    QTest::addColumn<QString>("violation");
    QTest::addColumn<int>("answers");
    // A valid frame that the first rows damage one byte at a time. It has 9 header bytes and 8
    // data bytes, so the CRC sits at offsets 17 and 18 of the report; the added 1 in the indexes
    // below skips the report id.
    const QByteArray eq = req(2, Cmd::Eq, 0, 0, 3, hex("05 00 E8 03 B0 01 78 00"));
    QByteArray badCrc = toWriteForm(eq);
    badCrc[1 + 17] = char(badCrc[1 + 17] ^ 0x01);
    QTest::newRow("bad CRC") << badCrc << "bad CRC" << 1;
    // Offset 62 lies in the zero padding, so the CRC still matches and only the padding rule is
    // broken.
    QByteArray trailing = toWriteForm(eq);
    trailing[1 + 62] = 1;
    QTest::newRow("byte after the CRC") << trailing << "after the CRC" << 1;
    QByteArray reportId = toWriteForm(eq);
    reportId[0] = 1;
    QTest::newRow("report id") << reportId << "report id" << 1;
    // Dropping the last byte loses a padding zero and nothing of the frame, which is why the
    // request can still be answered.
    QTest::newRow("short write form") << toWriteForm(eq).left(64) << "write of 64 bytes" << 1;
    QTest::newRow("unknown command")
            << toWriteForm(req(2, 0x99, 0, 0, 0, hex("00 00"))) << "unknown command" << 1;
    // The F5 used by violations() has 10 outputs, so 11 is the first number out of range.
    QTest::newRow("output out of range")
            << toWriteForm(req(2, Cmd::Eq, 0, 0, 11, hex("05 00 E8 03 B0 01 78 00"))) << "output 11"
            << 1;
    QTest::newRow("input out of range")
            << toWriteForm(req(2, Cmd::Volume, 1, 9, 0, hex("10 00"))) << "input 9" << 1;
    // The length counts direction, command and three address bytes plus the data: 5 + 3 = 8. The
    // delay request in stateFileFollowsEachChange_data() has two data bytes, giving 7.
    QTest::newRow("N off the table")
            << toWriteForm(req(2, Cmd::Delay, 1, 0, 1, hex("10 00 00"))) << "length 8" << 1;
    QTest::newRow("level form outside the four")
            << toWriteForm(req(2, Cmd::Volume, 0, 0, 1, hex("10 00"))) << "level addressing" << 1;
    // With input and output both 0 the chunk comes from the 128 bytes ahead of the output records.
    // Chunk 2 starts at 96; chunk 3 would start at 144, past their end.
    QTest::newRow("chunk number") << toWriteForm(req(1, Cmd::PresetChunk, 0, 0, 0, hex("03")))
                                  << "chunk 3" << 1;
    QTest::newRow("preset 7") << toWriteForm(req(1, Cmd::PresetName, 7, 0, 0)) << "preset 7" << 1;
    // The one row without an answer: a legacy report outside update mode is logged and then
    // ignored.
    QTest::newRow("legacy in normal mode") << buildLegacyWrite(hex("13")) << "legacy report" << 0;
}

void TestEmulator::violations()
{
    QFETCH(QByteArray, write);
    QFETCH(QString, violation);
    QFETCH(int, answers);
    EmulatedAmplifier amp(Model::F5);
    const int h = openAmp(amp);
    // Writes the row's bytes directly instead of through send(), which would add a report id and
    // so hide the wrong id and the wrong size.
    amp.write(h, reinterpret_cast<const unsigned char *>(write.constData()), size_t(write.size()));
    QVERIFY2(amp.violations().join("; ").contains(violation),
             qPrintable(amp.violations().join("; ")));
    // A bad request is still answered once, so the tool's pacing never stalls on it.
    QCOMPARE(amp.answers().size(), answers);
}

void TestEmulator::scenes()
{
    EmulatedAmplifier amp(Model::R3);
    const int h = openAmp(amp);
    // Reading the answer after every request keeps the queue empty, so each returned report
    // belongs to the request just sent.
    auto sendAndAnswer = [&](const QByteArray &r) {
        send(amp, h, r);
        return next(amp, h);
    };
    // Save the edited live state as scene 2 under a name; 0x86 returns the name.
    sendAndAnswer(req(2, Cmd::Source, 0, 0, 0, hex("02 00")));
    QByteArray name("Club");
    name.append(QByteArray(16, '\0'));
    // FF FF in place of the input and output numbers addresses the scene as a whole: a write
    // stores the live state there under the given name, and a read recalls it. The name field is
    // 20 bytes, 4 for "Club" and 16 zeros.
    QCOMPARE(sendAndAnswer(req(2, Cmd::PresetChunk, 2, 0xFF, 0xFF, hex("00") + name)).left(11),
             hex("A5 5A 07 00 82 00 80 02 FF FF 00"));
    QCOMPARE(sendAndAnswer(req(1, Cmd::PresetName, 2, 0, 0)).mid(10, 20), name);
    QCOMPARE(int(amp.image(2).inputSource), 2);

    // Recall: live becomes the scene, current scene moves, the answer echoes FF FF.
    sendAndAnswer(req(2, Cmd::Source, 0, 0, 0, hex("00 00")));
    const QByteArray recall = sendAndAnswer(req(1, Cmd::PresetChunk, 2, 0xFF, 0xFF, hex("00")));
    QCOMPARE(recall.left(11), hex("A5 5A 37 00 81 00 80 02 FF FF 00"));
    QCOMPARE(recall.mid(11, 48), QByteArray(48, '\0'));
    QCOMPARE(int(amp.image(0).inputSource), 2);
    QCOMPARE(int(amp.image(0).currentSoundEffect), 2);
    // The heartbeat repeats both results: scene 2 at offset 7 and source 2 at offset 8.
    QCOMPARE(sendAndAnswer(buildShortRequest(1, Cmd::KeepAlive)).mid(7, 2), hex("02 02"));

    // Delete scenes 1 and 3: factory images without a name; scene 2 stays.
    sendAndAnswer(req(2, Cmd::SceneDelete, 0xFF, 0, 0xFF, hex("05") + QByteArray(20, '\0')));
    // The size of 20 compares the whole field. Without a size, as for "Preset 4" below, QByteArray
    // stops at the first zero and compares just the text.
    QCOMPARE(QByteArray(amp.image(1).name, 20), QByteArray(20, '\0'));
    QCOMPARE(QByteArray(amp.image(3).name, 20), QByteArray(20, '\0'));
    QCOMPARE(QByteArray(amp.image(2).name, 20), name);
    QCOMPARE(QByteArray(amp.image(4).name), QByteArray("Preset 4"));

    // Factory reset restores everything, device-only settings included.
    sendAndAnswer(req(2, Cmd::AutoMute, 0, 0, 0, hex("0A 00")));
    sendAndAnswer(padded(hex("A5 5A 04 00 02 C0 01 00 0F FE")));
    // Unlike a deletion, which blanks the name, the reset brings the factory name back.
    QCOMPARE(QByteArray(amp.image(2).name), QByteArray("Preset 2"));
    QCOMPARE(int(amp.image(0).currentSoundEffect), 0);
    QCOMPARE(int(amp.autoMute()), 0);
    QCOMPARE(int(amp.powerWord()), 0x1E);
    QVERIFY2(amp.violations().isEmpty(), qPrintable(amp.violations().join("; ")));
}

void TestEmulator::uploadChunks()
{
    EmulatedAmplifier amp(Model::R3);
    const int h = openAmp(amp);
    // Rising values from 0x40 to 0x5F make a shifted or partly written chunk show up in the
    // comparison.
    QByteArray data(32, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(0x40 + i);
    // The last chunk of output 2 is 32 bytes at record + 240, in scene 4.
    send(amp, h, req(2, Cmd::PresetChunk, 4, 0, 2, hex("05") + data));
    QCOMPARE(next(amp, h).left(11), hex("A5 5A 07 00 82 00 80 04 00 02 05"));
    QCOMPARE(amp.imageBytes(4, 128 + 272 + 240, 32), data);
    QVERIFY(amp.violations().isEmpty());

    // 48 bytes there would cross into output 3: flagged, and only the record is written.
    const QByteArray before = amp.imageBytes(4, 128 + 2 * 272, 16);
    send(amp, h, req(2, Cmd::PresetChunk, 4, 0, 2, hex("05") + data + QByteArray(16, 'x')));
    QVERIFY(amp.violations().join(" ").contains("crosses its record"));
    QCOMPARE(amp.imageBytes(4, 128 + 2 * 272, 16), before);
}

void TestEmulator::faults()
{
    EmulatedAmplifier amp(Model::F5);
    const int h = openAmp(amp);
    const QByteArray keepAlive = buildShortRequest(1, Cmd::KeepAlive);

    // Dropped answer, then the next one flows again.
    amp.dropAnswers(1, Cmd::KeepAlive);
    send(amp, h, keepAlive);
    QCOMPARE(next(amp, h), QByteArray());
    send(amp, h, keepAlive);
    QCOMPARE(next(amp, h).mid(4, 3), hex("81 00 66"));

    // Late answer on the manual clock.
    amp.setManualClock(true);
    amp.delayNextAnswer(50);
    send(amp, h, keepAlive);
    // At 49 of the 50 ms the answer is not yet due; one more step releases it. With the manual
    // clock the test neither sleeps nor depends on the machine's speed.
    amp.advanceClock(49);
    QCOMPARE(next(amp, h), QByteArray());
    amp.advanceClock(1);
    QVERIFY(!next(amp, h).isEmpty());

    // Corrupted CRC and header.
    amp.corruptNextAnswerCrc();
    send(amp, h, keepAlive);
    QVERIFY(!framedReportValid(next(amp, h)));
    amp.corruptNextAnswerHeader();
    send(amp, h, keepAlive);
    QCOMPARE(next(amp, h).left(2), hex("A5 5B"));

    // Wrong model tag.
    amp.setModelText("XX9   01");
    send(amp, h, buildShortRequest(1, Cmd::DeviceModel));
    QCOMPARE(next(amp, h).mid(7, 8), QByteArray("XX9   01"));

    // Short writes are not taken by the device.
    amp.setShortWrites(64, 2);
    QCOMPARE(send(amp, h, keepAlive), 64);
    QCOMPARE(send(amp, h, keepAlive), 64);
    QCOMPARE(next(amp, h), QByteArray());
    QCOMPARE(send(amp, h, keepAlive), 65);
    QVERIFY(!next(amp, h).isEmpty());

    // A bounded IN queue loses the oldest answers.
    amp.setQueueLimit(2);
    for (int i = 0; i < 3; ++i)
        send(amp, h, req(1, Cmd::Threshold, quint8(i + 1), 0, 0));
    // The three questions ask for thresholds 1, 2 and 3. With room for two, the answer for 1 is
    // dropped, so the first one read carries 2 at offset 7.
    QCOMPARE(next(amp, h).at(7), char(2));
    QCOMPARE(amp.lostAnswers(), 1);
    // Takes the answer for threshold 3, leaving the queue empty before the unplug.
    next(amp, h);

    // Unplug after two more reports: the second is processed, then the device is gone.
    amp.unplugAfter(2);
    QCOMPARE(send(amp, h, keepAlive), 65);
    QCOMPARE(send(amp, h, keepAlive), 65);
    QCOMPARE(send(amp, h, keepAlive), -1);
    unsigned char buffer[64];
    // Two answers were still unread, but after the unplug a read fails instead of delivering them.
    QCOMPARE(amp.read(h, buffer, 64), -1);
    QCOMPARE(amp.open(Usb::VendorId, Usb::ProductNormal), -1);
    amp.replug();
    const int again = openAmp(amp);
    QVERIFY(again > 0);
    QCOMPARE(amp.read(h, buffer, 64), -1); // the old handle stays dead
    amp.close(h);
    amp.close(again);
    // Injected faults are the emulator's own doing and must not be logged against the tool.
    QVERIFY2(amp.violations().isEmpty(), qPrintable(amp.violations().join("; ")));
}

void TestEmulator::handles()
{
    EmulatedAmplifier amp(Model::F5);
    amp.hidInit();
    // In normal mode the update id does not exist for the caller.
    QCOMPARE(amp.open(Usb::VendorId, Usb::ProductUpdate), -1);
    const int a = openAmp(amp);
    const int b = openAmp(amp);
    QCOMPARE(amp.openHandleCount(), 2);
    send(amp, a, buildShortRequest(1, Cmd::KeepAlive));
    // Every open handle gets the answer.
    QCOMPARE(next(amp, a).mid(4, 3), hex("81 00 66"));
    QCOMPARE(next(amp, b).mid(4, 3), hex("81 00 66"));
    amp.close(a);
    QCOMPARE(amp.openHandleCount(), 1);
    unsigned char buffer[64];
    QCOMPARE(amp.read(a, buffer, 64), -1);
    QVERIFY(amp.violations().join(" ").contains("read on a closed handle"));
    // Clears the entry about the closed handle, so that the next check sees what the blocking read
    // adds.
    amp.clearLog();
    // A blocking read is a protocol fault of the tool.
    amp.setNonblocking(b, 0);
    // The emulator returns 0 and logs the fault rather than waiting, so this cannot hang the test.
    QCOMPARE(amp.read(b, buffer, 64), 0);
    QVERIFY(amp.violations().join(" ").contains("blocking read"));
    amp.close(b);
}

// Each block is one run of the program with the same path: what one amplifier leaves in the file
// is what the next one starts from, so the blocks depend on their order.
void TestEmulator::stateFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("amp.state");
    {
        EmulatedAmplifier amp(Model::W47, path);
        const int h = openAmp(amp);
        send(amp, h, req(2, Cmd::Source, 0, 0, 0, hex("03 00")));
        // The power word is sent low byte first, so 57 82 is read back below as 0x8257.
        send(amp, h, req(2, Cmd::PowerSave, 0, 0, 0, hex("57 82")));
        QByteArray name("Stage");
        name.append(QByteArray(15, '\0'));
        send(amp, h, req(2, Cmd::PresetChunk, 5, 0xFF, 0xFF, hex("00") + name));
        amp.close(h);
    }
    {
        EmulatedAmplifier amp(Model::W47, path);
        QCOMPARE(int(amp.image(0).inputSource), 3);
        QCOMPARE(int(amp.powerWord()), 0x8257);
        QCOMPARE(QByteArray(amp.image(5).name), QByteArray("Stage"));
    }
    {
        // Another model's state is not taken over.
        EmulatedAmplifier amp(Model::F5, path);
        QCOMPARE(int(amp.image(0).inputSource), 0);
        QCOMPARE(int(amp.image(0).outChannelCount), 10);
    }
    {
        // A damaged file gives the factory state, and is replaced on save.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("garbage");
        // Closing flushes the text to disk before the amplifier below reads the file.
        f.close();
        EmulatedAmplifier amp(Model::W47, path);
        QCOMPARE(int(amp.image(0).inputSource), 0);
        QVERIFY(amp.saveState());
    }
    // "Preset 5" instead of "Stage" shows that the file now holds the factory state saved over the
    // damaged one.
    EmulatedAmplifier amp(Model::W47, path);
    QCOMPARE(QByteArray(amp.image(5).name), QByteArray("Preset 5"));
}

// Everything the state file keeps, as one value.
static QByteArray kept(const EmulatedAmplifier &amp)
{
    // Auto mute and the power word are added by hand because they are not part of any AppVar
    // image.
    QByteArray bytes;
    for (int p = 0; p < AppVarLimits::SceneCount; ++p)
        bytes += amp.imageBytes(p, 0, int(sizeof(AppVar)));
    return bytes + char(amp.autoMute()) + char(amp.powerWord() >> 8) + char(amp.powerWord());
}

void TestEmulator::stateFileFollowsEachChange_data()
{
    QTest::addColumn<QByteArray>("seed"); // taken in an earlier run that ended normally
    QTest::addColumn<QByteArray>("change");
    QByteArray scene("Stage");
    scene.append(QByteArray(15, '\0'));
    QByteArray channel("Front L");
    channel.append(QByteArray(13, '\0'));
    const QByteArray none;
    QTest::newRow("EQ band") << none << req(2, Cmd::Eq, 0, 0, 3, hex("05 00 E8 03 B0 01 78 00"));
    // Output and input levels use the same command and differ in which address is non-zero: here
    // output 2, in the next row input 2.
    QTest::newRow("output level") << none << req(2, Cmd::Volume, 1, 0, 2, hex("10 00"));
    QTest::newRow("input level") << none << req(2, Cmd::Volume, 1, 2, 0, hex("10 00"));
    QTest::newRow("delay") << none << req(2, Cmd::Delay, 1, 0, 1, hex("10 00"));
    QTest::newRow("phase") << none << req(2, Cmd::Phase, 1, 0, 1, hex("01 00"));
    QTest::newRow("channel name") << none << req(2, Cmd::ChannelName, 0, 0, 1, channel);
    QTest::newRow("source") << none << req(2, Cmd::Source, 0, 0, 0, hex("03 00"));
    QTest::newRow("auto mute") << none << req(2, Cmd::AutoMute, 0, 0, 0, hex("07 00"));
    QTest::newRow("power save") << none << req(2, Cmd::PowerSave, 0, 0, 0, hex("57 82"));
    QTest::newRow("scene stored") << none
                                  << req(2, Cmd::PresetChunk, 5, 0xFF, 0xFF, hex("00") + scene);
    // Deletion blanks the factory names of scenes 1 and 3, so it counts as a change even without a
    // seed.
    QTest::newRow("scenes deleted")
            << none << req(2, Cmd::SceneDelete, 0xFF, 0, 0xFF, hex("05") + QByteArray(20, '\0'));
    QTest::newRow("level over a kept one") << req(2, Cmd::Volume, 1, 0, 2, hex("10 00"))
                                           << req(2, Cmd::Volume, 1, 0, 2, hex("20 00"));
    // The seed is needed here: a reset of a device already in the factory state changes nothing,
    // and the check that the state differs would fail.
    QTest::newRow("factory reset over kept changes")
            << req(2, Cmd::AutoMute, 0, 0, 0, hex("07 00"))
            << padded(hex("A5 5A 04 00 02 C0 01 00 0F FE"));
}

// A tool ended by a signal never closes its handle nor ends the emulator:
// the file must already hold each change the device took.
void TestEmulator::stateFileFollowsEachChange()
{
    QFETCH(QByteArray, seed);
    QFETCH(QByteArray, change);
    QTemporaryDir dir;
    const QString path = dir.filePath("amp.state");
    if (!seed.isEmpty()) {
        EmulatedAmplifier earlier(Model::W47, path);
        const int h = openAmp(earlier);
        send(earlier, h, seed);
        earlier.close(h);
    }
    EmulatedAmplifier amp(Model::W47, path);
    const int h = openAmp(amp);
    // Taken after loading, so it includes the seed and the comparison shows the effect of the
    // change alone.
    const QByteArray before = kept(amp);
    send(amp, h, change);
    QVERIFY2(amp.violations().isEmpty(), qPrintable(amp.violations().join("; ")));
    const QByteArray after = kept(amp);
    QVERIFY(after != before); // the row is a change the device takes

    // The first amplifier is still alive with its handle open, as after a sudden end, so nothing
    // but the write during the change itself can have filled the file.
    EmulatedAmplifier restarted(Model::W47, path);
    QVERIFY(kept(restarted) == after);
    // Nothing is left beside the file from writing it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"amp.state"});
    amp.close(h);
}

void TestEmulator::installer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("model");
    QTest::addColumn<bool>("update");
    QTest::addColumn<bool>("valid");
    QTest::newRow("label") << "W47" << uint(Model::W47) << false << true;
    QTest::newRow("update suffix") << "W47:update" << uint(Model::W47) << true << true;
    QTest::newRow("plus label") << "R3+" << uint(Model::R3Plus) << false << true;
    // For rows that are not valid, installer() ignores the model and update columns; their values
    // are fillers.
    QTest::newRow("case differs") << "w47" << 0u << false << false;
    // A known label does not rescue an unknown suffix: the text is refused as a whole.
    QTest::newRow("unknown suffix") << "W47:fast" << uint(Model::W47) << false << false;
    QTest::newRow("empty") << "" << 0u << false << false;
}

void TestEmulator::installer()
{
    QFETCH(QString, text);
    QFETCH(uint, model);
    QFETCH(bool, update);
    QFETCH(bool, valid);
    const EmulatorInstaller::Choice c = EmulatorInstaller::parse(text);
    QCOMPARE(c.valid, valid);
    if (valid) {
        QCOMPARE(uint(c.model), model);
        QCOMPARE(c.update, update);
    }
}

void TestEmulator::installFromEnvironment()
{
    // Kept to prove that uninstall() and failed installs leave the original backend in charge.
    HidBackend *system = hidBackend();
    QTemporaryDir dir;
    const QString state = dir.filePath("j35.state");
    qputenv("KORVEX_AMP_EMULATOR", "J35:update");
    qputenv("KORVEX_AMP_EMULATOR_STATE", state.toLocal8Bit());
    QVERIFY(EmulatorInstaller::installFromEnvironment());
    EmulatedAmplifier *amp = EmulatorInstaller::installed();
    QVERIFY(amp);
    QCOMPARE(amp->stateFile(), state);
    QCOMPARE(amp->profile().flag, Model::J35);
    QVERIFY(amp->bootInUpdateMode());
    // The seam now reaches the emulator.
    HidBackend *seam = hidBackend();
    QVERIFY(seam != system);
    // From here on the calls go through the HidBackend interface, as the tool makes them, and amp
    // serves to observe the result.
    seam->init();
    HidHandle *h = seam->open(Usb::VendorId, Usb::ProductUpdate);
    QVERIFY(h);
    QCOMPARE(amp->openHandleCount(), 1);
    seam->close(h);
    QVERIFY(QFile::exists(state)); // written when the handle closed
    EmulatorInstaller::uninstall();
    QCOMPARE(hidBackend(), system);
    qunsetenv("KORVEX_AMP_EMULATOR_STATE");

    // An unknown label and a missing variable both make the installation report false, and neither
    // replaces the backend.
    qputenv("KORVEX_AMP_EMULATOR", "nonsense");
    QVERIFY(!EmulatorInstaller::installFromEnvironment());
    QCOMPARE(hidBackend(), system);
    qunsetenv("KORVEX_AMP_EMULATOR");
    QVERIFY(!EmulatorInstaller::installFromEnvironment());
}

// A held write blocks its caller alone: reads go on, and the report is taken
// once the hold ends.
void TestEmulator::heldWrites()
{
    EmulatedAmplifier amp(Model::F5);
    const int h = openAmp(amp);
    amp.holdWrites(true);
    // Atomic because the writer thread sets it while this thread owns the rest of the test. It
    // stays 0 until the held write returns.
    std::atomic<int> written{0};
    QThread *writer = QThread::create(
            [&] { written = send(amp, h, buildShortRequest(1, Cmd::KeepAlive)); });
    writer->start();
    // Waits until the writer is really blocked; checking earlier could pass merely because the
    // thread had not started writing.
    QTRY_COMPARE(amp.heldWrites(), 1);
    QCOMPARE(next(amp, h), QByteArray());
    QVERIFY(amp.received().isEmpty());
    amp.holdWrites(false);
    // Joining first makes the result and the queued answer final before they are checked. The
    // thread uses local variables by reference, so it must end before the function does.
    writer->wait();
    delete writer;
    QCOMPARE(written.load(), 65);
    QCOMPARE(amp.heldWrites(), 0);
    QCOMPARE(amp.received().size(), 1);
    QCOMPARE(next(amp, h).mid(4, 3), hex("81 00 66"));
}

// A hold nobody releases ends in a failed write and a violation: a test that
// forgets it fails instead of hanging.
void TestEmulator::neverReleasedHoldFails()
{
    EmulatedAmplifier amp(Model::F5);
    const int h = openAmp(amp);
    // The 50 is the longest hold in milliseconds. The write can therefore run on this thread, with
    // nobody else to release it.
    amp.holdWrites(true, 50);
    QCOMPARE(send(amp, h, buildShortRequest(1, Cmd::KeepAlive)), -1);
    QCOMPARE(amp.heldWrites(), 0);
    QVERIFY(amp.received().isEmpty());
    QCOMPARE(amp.violations(), QStringList{QStringLiteral("write held beyond 50 ms")});
}

// The worker sends and reads while this thread keeps replacing the handle under it. The worker may
// still use a handle that has just been closed, which is logged as a violation, so the test does
// not ask for an empty log; it checks that both threads finish and that the handle count comes out
// right.
void TestEmulator::concurrentOpenAndTraffic()
{
    EmulatorFixture amp(Model::G9);
    amp->hidInit();
    std::atomic<bool> stop{false};
    std::atomic<int> handle{amp->open(Usb::VendorId, Usb::ProductNormal)};
    amp->setNonblocking(handle, 1);
    const QByteArray w = toWriteForm(buildShortRequest(1, Cmd::KeepAlive));
    QThread *worker = QThread::create([&] {
        unsigned char buffer[64];
        while (!stop) {
            // One copy per round keeps the write and the read on the same handle even if it is
            // replaced between them.
            const int h = handle;
            amp->write(h, reinterpret_cast<const unsigned char *>(w.constData()), 65);
            amp->read(h, buffer, 64);
        }
    });
    worker->start();
    // Open and close from this thread while the worker reads and writes.
    for (int i = 0; i < 300; ++i) {
        const int fresh = amp->open(Usb::VendorId, Usb::ProductNormal);
        // Set before the handle is published, so the worker cannot make a blocking read on it.
        amp->setNonblocking(fresh, 1);
        // The new handle is open before the old one is taken out and closed, so the shared
        // variable holds an open handle at every moment.
        const int old = handle.exchange(fresh);
        amp->close(old);
    }
    stop = true;
    worker->wait();
    delete worker;
    // One open before the loop and 300 in it, less 300 closes, leaves one.
    QCOMPARE(amp->openHandleCount(), 1);
    amp->close(handle);
}

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestEmulator)
#include "tst_emulator.moc"
