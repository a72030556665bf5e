/*
 * Checks the requests that DSPCommunicator emits: byte by byte against a table, against the
 * command table, and by their effect on an emulated amplifier. Table rows are lambdas that edit
 * the global liveAppVar and then call a sender; a signal carries the finished request to a spy or
 * on to a UsbThread. init() zeroes liveAppVar and the DSPCommunicator constructor then writes its
 * defaults there, so an action has to run after that constructor for its values to last. The
 * end-to-end rows pump the worker until it is idle, then compare chosen byte ranges of liveAppVar
 * with the amplifier's image.
 */
#include "appvar.h"
#include "dspcommunicator.h"
#include "emulatorfixture.h"
#include "protocol.h"
#include "report.h"
#include "reportbytes.h"
#include "usbthread.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <QSignalSpy>
#include <QtTest>

// Every sender's exact request, and the same edits carried through the worker
// to the emulated amplifier's live image.
class TestSenders : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() before each test function and again before each data row, so no row sees
    // what an earlier one left in liveAppVar.
    void init();
    void constructorDefaults();
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row added
    // there; renaming one without the other breaks the pair.
    void senderBytes_data();
    void senderBytes();
    void senderStores();
    void commandTableAgreesWithRequests();
    void sceneNameWrite_data();
    void sceneNameWrite();
    void edits_data();
    void edits();
};

using ReportBytes::framed;
using ReportBytes::hex;
using ReportBytes::padded;

// Zero-fills a name to the ten bytes a channel name takes in a request: "REAR" becomes four
// letters and six zeros. The text must not be longer than ten characters, or the fill length goes
// negative.
static QByteArray name10(const char *text)
{
    QByteArray n(text);
    return n + QByteArray(10 - n.size(), '\0');
}

// Channel counts handed to the DSPCommunicator constructor. The rows that expect nothing to be
// sent rely on them: output 11 and input 9 are the first numbers out of range.
constexpr int Outs = 10;
constexpr int Ins = 8;

using Action = std::function<void(DSPCommunicator &)>;

// One action and the full list of requests it must cause, in order. An empty list means that the
// action must send nothing.
struct SenderRow
{
    const char *name;
    Action act;
    QList<QByteArray> expected;
};

// Builds the table on the first call and returns the same one afterwards, so a row number taken in
// senderBytes_data() still fits in senderBytes(). Lambdas that need local test data capture it by
// value, because they outlive this function's locals.
static QVector<SenderRow> &senderRows()
{
    static QVector<SenderRow> rows;
    if (!rows.isEmpty())
        return rows;
    QByteArray chunk32(32, '\0');
    QByteArray chunk48(48, '\0');
    // Fills the block with C0 to EF, and the 32-byte block below takes C0 to DF. No byte repeats,
    // so a shifted or shortened copy shows up in the comparison.
    for (int i = 0; i < 48; ++i)
        chunk48[i] = char(0xC0 + (i & 0x3F));
    chunk32 = chunk48.left(32);
    QByteArray links;
    // Entry k is the byte pair k, 80|k, so entry 3 is 03 83, the little-endian word 0x8303. All 32
    // bytes differ, which exposes swapped bytes or entries.
    for (int k = 0; k < 16; ++k)
        links.append(char(k)).append(char(0x80 | k));
    rows = {
            {"out EQ: Q before gain",
             [](DSPCommunicator &c) {
                 // The record holds type, frequency, gain, Q, but the request puts Q first: 1000
                 // is E8 03, then Q 432 is B0 01, then gain 120 is 78 00. The output travels
                 // one-based (index 2 as 03) and the band zero-based (05). This row spells out the
                 // frame in full: 0D in the third byte counts the 13 bytes from 02 up to the gain.
                 liveAppVar.out[2].bands[5] = {0, 1000, 120, 432};
                 c.dsp_send_out_eq_para(2, 5);
             },
             {padded(hex("A5 5A 0D 00 02 10 00 00 03 05 00 E8 03 B0 01 78 00 DE E5"))}},
            {"in EQ, bypassed low shelf",
             [](DSPCommunicator &c) {
                 // An input goes into the byte before the output byte, also one-based: index 1
                 // gives 02 00. Frequency 20000 is 20 4E, Q 70 is 46 00 and gain 273 is 11 01.
                 liveAppVar.in[1].bands[9] = {0x81, 20000, 273, 70};
                 c.dsp_send_in_eq_para(1, 9);
             },
             {framed("02 10 00 02 00 09 81 20 4E 46 00 11 01")}},
            {"out EQ band 31 sends nothing",
             [](DSPCommunicator &c) { c.dsp_send_out_eq_para(0, 31); },
             {}},
            {"in EQ of input 9 of 8 sends nothing",
             [](DSPCommunicator &c) { c.dsp_send_in_eq_para(8, 0); },
             {}},
            {"high-pass",
             [](DSPCommunicator &c) {
                 // After the one-based output come type, a two-byte frequency and slope: 80 Hz is
                 // 50 00, between type 02 and slope 04.
                 OutChannelRecord &r = liveAppVar.out[0];
                 r.hpType = 2, r.hpFreq = 80, r.hpSlope = 4;
                 c.dsp_send_highpass_para(0);
             },
             {framed("02 11 00 00 01 02 50 00 04")}},
            {"low-pass of the last output",
             [](DSPCommunicator &c) {
                 // Output index 9 travels as 0A, and 12000 Hz is 2EE0 hex, sent low byte first as
                 // E0 2E.
                 OutChannelRecord &r = liveAppVar.out[9];
                 r.lpType = 1, r.lpFreq = 12000, r.lpSlope = 8;
                 c.dsp_send_lowpass_para(9);
             },
             {framed("02 12 00 00 0A 01 E0 2E 08")}},
            {"high-pass of output 11 of 10 sends nothing",
             [](DSPCommunicator &c) { c.dsp_send_highpass_para(10); },
             {}},
            // A crossover outside 20..20000 Hz is never sent: at 0 Hz a
            // tweeter's high-pass would pass the bass.
            {"high-pass at 0 Hz sends nothing",
             [](DSPCommunicator &c) {
                 OutChannelRecord &r = liveAppVar.out[0];
                 r.hpType = 0, r.hpFreq = 0, r.hpSlope = 4;
                 c.dsp_send_highpass_para(0);
             },
             {}},
            {"high-pass at 19 Hz sends nothing",
             [](DSPCommunicator &c) {
                 // One below the lowest frequency allowed. Type and slope keep the constructor's
                 // values, so the frequency is all that this row changes; the 20001 row below does
                 // the same at the upper end.
                 liveAppVar.out[1].hpFreq = 19;
                 c.dsp_send_highpass_para(1);
             },
             {}},
            {"low-pass above 20 kHz sends nothing",
             [](DSPCommunicator &c) {
                 liveAppVar.out[2].lpFreq = 20001;
                 c.dsp_send_lowpass_para(2);
             },
             {}},
            {"master level without the mute bit",
             [](DSPCommunicator &c) {
                 // Bit 15 of a level word is the mute bit and must not leak into the level: 0x8050
                 // goes out as 50 00. The mute has a request of its own. Output number FF
                 // addresses the master.
                 liveAppVar.masterLevelWord = 0x8050;
                 c.dsp_send_vol_para(0, 0xFF);
             },
             {framed("02 20 FF 00 FF 50 00")}},
            {"output level",
             [](DSPCommunicator &c) {
                 // Unlike the EQ and crossover senders, the level and mute senders take one-based
                 // numbers, input first and output second, with 0 for the side not meant. Output 5
                 // therefore reads out[4], and 0x8123 without bit 15 is 23 01.
                 liveAppVar.out[4].levelWord = 0x8123;
                 c.dsp_send_vol_para(0, 5);
             },
             {framed("02 20 01 00 05 23 01")}},
            {"input level",
             [](DSPCommunicator &c) {
                 liveAppVar.in[1].levelWord = 0x0258;
                 c.dsp_send_vol_para(2, 0);
             },
             {framed("02 20 01 02 00 58 02")}},
            {"mixer volume",
             [](DSPCommunicator &c) {
                 // With both numbers given, the sender addresses a mixer point: input 2 into
                 // output 5 reads mixerVolumes[1] of out[4], and 33 is 21 00.
                 liveAppVar.out[4].mixerVolumes[1] = 33;
                 c.dsp_send_vol_para(2, 5);
             },
             {framed("02 20 01 02 05 21 00")}},
            {"level of output 11 of 10 sends nothing",
             [](DSPCommunicator &c) { c.dsp_send_vol_para(0, 11); },
             {}},
            {"master mute",
             [](DSPCommunicator &c) {
                 liveAppVar.masterLevelWord = 0x8000;
                 c.dsp_send_mute_para(0, 0xFF);
             },
             {framed("02 21 FF 00 FF 01 00")}},
            {"output mute clear",
             [](DSPCommunicator &c) {
                 // Sets every bit except the mute bit, so a sender that tested the whole word
                 // instead of bit 15 would send 01 and fail.
                 liveAppVar.out[4].levelWord = 0x7FFF;
                 c.dsp_send_mute_para(0, 5);
             },
             {framed("02 21 01 00 05 00 00")}},
            {"input mute",
             [](DSPCommunicator &c) {
                 liveAppVar.in[7].levelWord = 0x8000;
                 c.dsp_send_mute_para(8, 0);
             },
             {framed("02 21 01 08 00 01 00")}},
            {"mixer switch of input 2 into output 5",
             [](DSPCommunicator &c) {
                 // Bit n-1 of mixerSwitches belongs to input n. 0x2 has bit 1 set, so input 2
                 // sends 01; 0x5 has its neighbours set but not bit 1, so it sends 00.
                 liveAppVar.out[4].mixerSwitches = 0x2;
                 c.dsp_send_mute_para(2, 5);
                 liveAppVar.out[4].mixerSwitches = 0x5;
                 c.dsp_send_mute_para(2, 5);
             },
             {framed("02 21 01 02 05 01 00"), framed("02 21 01 02 05 00 00")}},
            {"mute of input 9 of 8 sends nothing",
             [](DSPCommunicator &c) { c.dsp_send_mute_para(9, 0); },
             {}},
            {"delay keeps bits 0-14",
             [](DSPCommunicator &c) {
                 // Bit 15 of this word is the phase, which has its own request. 0xC123 without it
                 // is 0x4123, sent as 23 41, so bit 14 stays with the delay.
                 liveAppVar.out[0].phaseDelayWord = 0xC123;
                 c.dsp_send_delay_para(0);
             },
             {framed("02 22 01 00 01 23 41")}},
            {"output phase",
             [](DSPCommunicator &c) {
                 // The phase request carries bit 15 alone, as 1 or 0; the delay bit set here must
                 // not show up in it.
                 liveAppVar.out[3].phaseDelayWord = 0x8001;
                 c.dsp_send_phase_para(3);
             },
             {framed("02 23 01 00 04 01 00")}},
            {"input phase",
             [](DSPCommunicator &c) {
                 // Bit 14 is set and bit 15 clear, so the phase sent is 0.
                 liveAppVar.in[1].phaseDelayWord = 0x4000;
                 c.dsp_send_in_phase_para(1);
             },
             {framed("02 23 01 02 00 00 00")}},
            {"EQ through of all outputs, all inputs",
             [](DSPCommunicator &c) {
                 // The value sent is the reverse of the argument: false goes out as 01 and true as
                 // 00. FF in the input or output place addresses all channels of that side.
                 c.dsp_send_eq_bypass_para(0, 0xFF, false);
                 c.dsp_send_eq_bypass_para(0xFF, 0, true);
             },
             {framed("02 A0 00 00 FF 01 00"), framed("02 A0 00 FF 00 00 00")}},
            {"EQ reset of all outputs",
             [](DSPCommunicator &c) { c.dsp_send_eq_reset_para(0, 0xFF); },
             {framed("02 A1 00 00 FF 00 00")}},
            {"channel name of output 3",
             [](DSPCommunicator &c) { c.dsp_send_chn_name(name10("REAR").constData(), 0, 3); },
             {framed(hex("02 50 00 00 03") + name10("REAR") + QByteArray(10, '\0'))}},
            {"channel name of input 2",
             [](DSPCommunicator &c) { c.dsp_send_chn_name(name10("MIC").constData(), 2, 0); },
             {framed(hex("02 50 00 02 00") + name10("MIC") + QByteArray(10, '\0'))}},
            {"channel name of output 11 of 10 sends nothing",
             [](DSPCommunicator &c) { c.dsp_send_chn_name(name10("X").constData(), 0, 11); },
             {}},
            {"link groups",
             [links](DSPCommunicator &c) {
                 std::memcpy(liveAppVar.linkGroups, links.constData(), 32);
                 c.dsp_send_link_group_para();
             },
             {framed(hex("02 A9 00 00 00") + links)}},
            {"bridge word",
             [](DSPCommunicator &c) {
                 liveAppVar.bridgeWord = 0x0005;
                 c.dsp_send_bridge_para();
             },
             {framed("02 AA 00 00 00 05 00")}},
            {"display sets",
             [](DSPCommunicator &c) {
                 c.dsp_send_active_chn(0x03FF);
                 c.dsp_send_input_active_chn(0x00F0);
             },
             {framed("02 AD 01 00 00 FF 03"), framed("02 AD 02 00 00 F0 00")}},
            {"threshold -30 once",
             [](DSPCommunicator &c) {
                 // Three calls, one request: repeating the same value sends nothing, and neither
                 // does threshold number 4. The value is a signed 16-bit number, so -30 is FFE2
                 // hex, sent as E2 FF.
                 c.dsp_send_Mute_Thres_dB_para(1, -30);
                 c.dsp_send_Mute_Thres_dB_para(1, -30);
                 c.dsp_send_Mute_Thres_dB_para(4, 10);
             },
             {framed("02 B1 01 00 00 E2 FF")}},
            {"mix 0x85: only the mix-in flag",
             [](DSPCommunicator &c) {
                 // Bit 7 of the argument is the mix-in flag and the low bits are the volume. 0x85
                 // means flag on and volume 5; since the stored volume is already 5, just the flag
                 // request goes out.
                 liveAppVar.flags = 0;
                 liveAppVar.hiLevelVolume = 5;
                 c.dsp_send_mix_vol_para(0x85);
             },
             {framed("02 A4 00 00 00 01 00")}},
            {"mix 0x14: flag off, then volume",
             [](DSPCommunicator &c) {
                 // Here both halves change: 0x14 has bit 7 clear while the flag is stored as on,
                 // and its volume 20 differs from 5. The flag request must come before the volume
                 // request.
                 liveAppVar.flags = AppVarFlags::HiLevelMixed;
                 liveAppVar.hiLevelVolume = 5;
                 c.dsp_send_mix_vol_para(0x14);
             },
             {framed("02 A4 00 00 00 00 00"), framed("02 A2 00 00 00 14 00")}},
            {"chunk read",
             [](DSPCommunicator &c) { c.dsp_read_pref_chunk(2, 0, 3, 4); },
             {framed("01 80 02 00 03 04")}},
            {"chunk read of preset 7 sends nothing",
             [](DSPCommunicator &c) { c.dsp_read_pref_chunk(7, 0, 0, 0); },
             {}},
            {"preset name",
             [](DSPCommunicator &c) { c.dsp_read_preset_name(6); },
             {framed("01 86 06 00 00")}},
            {"chunk write of 32 bytes",
             [chunk32](DSPCommunicator &c) {
                 c.dsp_send_pref_chunk(3, 2, 0, 2,
                                       reinterpret_cast<const uint8_t *>(chunk32.constData()), 32);
             },
             {framed(hex("02 80 03 02 00 02") + chunk32)}},
            {"chunk write of 48 bytes: N 54",
             [chunk48](DSPCommunicator &c) {
                 // 48 data bytes are the most a chunk write accepts. With the six bytes of command
                 // and address ahead of them, the length N is 54.
                 c.dsp_send_pref_chunk(0, 0, 1, 0,
                                       reinterpret_cast<const uint8_t *>(chunk48.constData()), 48);
             },
             {framed(hex("02 80 00 00 01 00") + chunk48)}},
            {"chunk write of 49 bytes sends nothing",
             [chunk48](DSPCommunicator &c) {
                 // One byte over the limit. The sender must refuse the whole chunk rather than
                 // send its first 48 bytes.
                 const QByteArray big = chunk48 + "x";
                 c.dsp_send_pref_chunk(0, 0, 1, 0,
                                       reinterpret_cast<const uint8_t *>(big.constData()), 49);
             },
             {}},
            {"upload of preset 0 starts with the live header",
             [](DSPCommunicator &c) {
                 // The call itself emits just the first chunk. Its 48 data bytes are one zero, the
                 // four name letters and 43 zeros, so the name starts at the second byte of the
                 // header.
                 std::memcpy(liveAppVar.name, "Live", 4);
                 c.dsp_upload_preset(0);
             },
             {framed(hex("02 80 00 00 00 00 00") + QByteArray("Live") + QByteArray(43, '\0'))}},
    };
    return rows;
}

void TestSenders::init()
{
    std::memset(&liveAppVar, 0, sizeof liveAppVar);
}

void TestSenders::constructorDefaults()
{
    DSPCommunicator comm(10, 8);
    QCOMPARE(QByteArray(liveAppVar.out[9].name), QByteArray("CH10"));
    // The count passed in is 10, so the constructor must not touch record 10. These 272 bytes
    // still hold the zeros from init().
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&liveAppVar.out[10]), 272),
             QByteArray(272, '\0'));
    const EqBandRecord &band = liveAppVar.in[7].bands[9];
    QCOMPARE(int(band.freq), 20000);
    QCOMPARE(int(band.gain), 150);
    QCOMPARE(int(band.q), 432);
    // By default bit 14 is set, while the phase bit and the delay bits below are clear.
    QCOMPARE(int(liveAppVar.out[0].phaseDelayWord), 0x4000);
    QCOMPARE(int(liveAppVar.outChannelCount), 10);
    QCOMPARE(int(liveAppVar.inChannelCount), 8);
}

void TestSenders::senderBytes_data()
{
    // The data column carries only the row number; the action and the expected bytes stay in the
    // static table, so their types need no registration with Qt's meta-type system.
    QTest::addColumn<int>("row");
    const QVector<SenderRow> &rows = senderRows();
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(rows[i].name) << i;
}

void TestSenders::senderBytes()
{
    QFETCH(int, row);
    const SenderRow &r = senderRows()[row];
    // Must be built before the action runs: the constructor writes its defaults into liveAppVar
    // and would overwrite values the action had stored there.
    DSPCommunicator comm(Outs, Ins);
    QSignalSpy sent(&comm, &DSPCommunicator::eqParams_0x16);
    r.act(comm);
    // For rows that expect nothing, this is the whole test. It also guards the loop below, since a
    // failed QCOMPARE returns before r.expected could be indexed past its end.
    QCOMPARE(sent.size(), r.expected.size());
    for (int i = 0; i < sent.size(); ++i)
        QCOMPARE(sent[i][0].toByteArray(), r.expected[i]);
}

// Senders that take their value as an argument must also store it in liveAppVar, or the tool's
// copy and the amplifier would drift apart.
void TestSenders::senderStores()
{
    DSPCommunicator comm(Outs, Ins);
    comm.dsp_send_chn_name(name10("REAR").constData(), 0, 3);
    QCOMPARE(QByteArray(liveAppVar.out[2].name, 10), name10("REAR"));
    // Ten characters fill the field without a terminator.
    comm.dsp_send_chn_name("ABCDEFGHIJ", 4, 0);
    // The length of ten has to be given, because without a terminator a plain string read would
    // run on into the field that follows.
    QCOMPARE(QByteArray(liveAppVar.in[3].name, 10), QByteArray("ABCDEFGHIJ"));
    // The name went to input 4, so its neighbour must still have the default name.
    QCOMPARE(QByteArray(liveAppVar.in[4].name), QByteArray("CH5"));

    // Threshold numbers count from one, so number 3 lands in thresholds[2].
    comm.dsp_send_Mute_Thres_dB_para(3, -12);
    QCOMPARE(int(liveAppVar.thresholds[2]), -12);
    comm.dsp_send_mix_vol_para(0x85);
    // The comparison covers the whole flags value, so the sender may set no other bit, and the
    // constructor's default must have none set either.
    QCOMPARE(int(liveAppVar.flags), int(AppVarFlags::HiLevelMixed));
    QCOMPARE(int(liveAppVar.hiLevelVolume), 5);
}

void TestSenders::commandTableAgreesWithRequests()
{
    // Every sender row's request has a table row with its command, direction and N.
    for (const SenderRow &r : senderRows()) {
        for (const QByteArray &f : r.expected) {
            // Byte 2 of a frame is the length N, byte 4 the direction and byte 5 the command.
            // Reading a single length byte is enough here, as the longest request in the table has
            // N 54.
            const int n = quint8(f[2]);
            QVERIFY2(DSPCommunicator::commandInfo(quint8(f[5]), quint8(f[4]), n), r.name);
        }
    }
    // The lookup has to match the length as well: an EQ write has N 13, so asking for 12 must find
    // nothing.
    QVERIFY(!DSPCommunicator::commandInfo(Cmd::Eq, Report::DirWrite, 12));
}

// The scene dialog's name field, stored by the worker and sent with the save
// of the scene: 19 name bytes at most and a zero.
void TestSenders::sceneNameWrite_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // name bytes before the zero fill
    QTest::newRow("short") << "Club" << QByteArray("Club");
    QTest::newRow("19 letters") << "ABCDEFGHIJKLMNOPQRS" << QByteArray("ABCDEFGHIJKLMNOPQRS");
    QTest::newRow("25 letters") << "ABCDEFGHIJKLMNOPQRSTUVWXY" << QByteArray("ABCDEFGHIJKLMNOPQRS");
    // Ten characters of three UTF-8 bytes each make 30 bytes. Six of them fill 18; a seventh would
    // end at byte 21, past the limit of 19, so the cut falls between characters and leaves 18
    // bytes, not 19.
    QTest::newRow("three-byte characters") << QString::fromUtf8("中文场景名称测试用例")
                                           << QString::fromUtf8("中文场景名称").toUtf8();
}

void TestSenders::sceneNameWrite()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    EmulatorFixture amp(Model::F5);
    UsbThread worker;
    QCOMPARE(worker.UsbInit(), 0);
    // The name has to be set before the save, because the save request is what carries it. Setting
    // it queues nothing by itself, as the count of one below shows.
    worker.onSetSingleSceneName(sceneNameField(name), 3);
    worker.onSaveSingleScene(3);
    QCOMPARE(worker.pendingCount(), 1);
    // The field is always 20 bytes. With at most 19 name bytes, at least one zero remains at the
    // end.
    const QByteArray field = bytes + QByteArray(20 - bytes.size(), '\0');
    // The queue is never pumped here, so the request is still in slot 0. The slot has one byte
    // ahead of the report, which mid(1, ...) skips. Comparing hex text makes a failure readable.
    QCOMPARE(worker.pendingSlot(0).mid(1, Report::Size).toHex(' '),
             framed(hex("02 80 03 FF FF 00") + field).toHex(' '));
}

// One edit per row: the action stores into liveAppVar and calls senders (or
// worker slots); afterwards the amplifier's live image holds the same bytes at
// the offsets of the image layout.
struct EditRow
{
    const char *name;
    std::function<void(DSPCommunicator &, UsbThread &)> act;
    // Byte ranges within AppVar to compare. A range may be wider than what the action sends; the
    // remaining bytes must then already agree on both sides.
    QList<QPair<int, int>> fields; // offset, length
};

// Turns an output index (from zero) and an offset within its record into an offset within AppVar.
// This works on the amplifier's image only because both share one layout. inOff() is the
// counterpart for inputs.
static int outOff(int o, size_t field)
{
    return int(offsetof(AppVar, out) + size_t(o) * sizeof(OutChannelRecord) + field);
}

static int inOff(int i, size_t field)
{
    return int(offsetof(AppVar, in) + size_t(i) * sizeof(InChannelRecord) + field);
}

static QVector<EditRow> &editRows()
{
    static QVector<EditRow> rows;
    if (!rows.isEmpty())
        return rows;
    using O = OutChannelRecord;
    using I = InChannelRecord;
    rows = {
            {"output EQ band",
             [](DSPCommunicator &c, UsbThread &) {
                 // A band record takes 7 bytes, one for the type and two for each of the three
                 // numbers, and the bands start the channel record. Band 5 is therefore at offset
                 // 35.
                 liveAppVar.out[2].bands[5] = {0x82, 1234, 273, 707};
                 c.dsp_send_out_eq_para(2, 5);
             },
             {{outOff(2, 5 * 7), 7}}},
            {"input EQ band",
             [](DSPCommunicator &c, UsbThread &) {
                 liveAppVar.in[7].bands[9] = {0x03, 15000, 29, 1500};
                 c.dsp_send_in_eq_para(7, 9);
             },
             {{inOff(7, 9 * 7), 7}}},
            {"high-pass and low-pass",
             [](DSPCommunicator &c, UsbThread &) {
                 O &r = liveAppVar.out[9];
                 // Each filter takes four bytes: type, two of frequency, slope. The 8 bytes
                 // compared from hpType on cover both filters.
                 r.hpType = 1, r.hpFreq = 45, r.hpSlope = 3, r.lpType = 2, r.lpFreq = 18000,
                 r.lpSlope = 8;
                 c.dsp_send_highpass_para(9);
                 c.dsp_send_lowpass_para(9);
             },
             {{outOff(9, offsetof(O, hpType)), 8}}},
            {"master level and mute",
             [](DSPCommunicator &c, UsbThread &) {
                 // Level and mute share one word but travel in two requests. The amplifier must
                 // merge 0x0123 and bit 15 back into 0x8123, whichever arrives last.
                 liveAppVar.masterLevelWord = 0x8123;
                 c.dsp_send_vol_para(0, 0xFF);
                 c.dsp_send_mute_para(0, 0xFF);
             },
             {{int(offsetof(AppVar, masterLevelWord)), 2}}},
            {"output level and mute",
             [](DSPCommunicator &c, UsbThread &) {
                 liveAppVar.out[4].levelWord = 0x8258;
                 c.dsp_send_vol_para(0, 5);
                 c.dsp_send_mute_para(0, 5);
             },
             {{outOff(4, offsetof(O, levelWord)), 2}}},
            {"input level and mute",
             [](DSPCommunicator &c, UsbThread &) {
                 liveAppVar.in[1].levelWord = 0x8005;
                 c.dsp_send_vol_para(2, 0);
                 c.dsp_send_mute_para(2, 0);
             },
             {{inOff(1, offsetof(I, levelWord)), 2}}},
            {"mixer volume and switch",
             [](DSPCommunicator &c, UsbThread &) {
                 // Only input 2's volume and switch are sent, yet all 24 bytes of volumes and the
                 // 4 bytes of switches are compared, so a write that also hit another input would
                 // show.
                 liveAppVar.out[4].mixerVolumes[1] = 42;
                 liveAppVar.out[4].mixerSwitches = 0x2;
                 c.dsp_send_vol_para(2, 5);
                 c.dsp_send_mute_para(2, 5);
             },
             {{outOff(4, offsetof(O, mixerSwitches)), 4},
              {outOff(4, offsetof(O, mixerVolumes)), 24}}},
            {"delay and phase",
             [](DSPCommunicator &c, UsbThread &) {
                 // The same split as for levels: 0x0321 goes out as the delay and bit 15 as the
                 // phase, and both must end up in one word.
                 liveAppVar.out[0].phaseDelayWord = 0x8321;
                 c.dsp_send_delay_para(0);
                 c.dsp_send_phase_para(0);
             },
             {{outOff(0, offsetof(O, phaseDelayWord)), 2}}},
            {"input phase",
             [](DSPCommunicator &c, UsbThread &) {
                 liveAppVar.in[3].phaseDelayWord = 0x8000;
                 c.dsp_send_in_phase_para(3);
             },
             {{inOff(3, offsetof(I, phaseDelayWord)), 2}}},
            {"channel names",
             [](DSPCommunicator &c, UsbThread &) {
                 c.dsp_send_chn_name(name10("REAR").constData(), 0, 3);
                 c.dsp_send_chn_name("ABCDEFGHIJ", 8, 0);
             },
             {{outOff(2, offsetof(O, name)), 10}, {inOff(7, offsetof(I, name)), 10}}},
            {"worker rename",
             [](DSPCommunicator &, UsbThread &w) { w.onChnRename(name10("SUB"), 10); },
             {{outOff(9, offsetof(O, name)), 10}}},
            {"links, bridge, display sets",
             [](DSPCommunicator &c, UsbThread &) {
                 liveAppVar.linkGroups[0] = 0x0003;
                 liveAppVar.linkGroups[4] = 0x0030;
                 liveAppVar.bridgeWord = 0x000F;
                 // The two display senders take their value as an argument, so the action stores
                 // the same numbers here for the comparison. The 34 bytes compared from linkGroups
                 // on are its 32 plus the two that follow.
                 liveAppVar.outChDisplaySet = 0x0155;
                 liveAppVar.inChDisplaySet = 0x0081;
                 c.dsp_send_link_group_para();
                 c.dsp_send_bridge_para();
                 c.dsp_send_active_chn(0x0155);
                 c.dsp_send_input_active_chn(0x0081);
             },
             {{int(offsetof(AppVar, linkGroups)), 34},
              {int(offsetof(AppVar, outChDisplaySet)), 4}}},
            {"mix-in and mix volume",
             [](DSPCommunicator &c, UsbThread &) { c.dsp_send_mix_vol_para(0x80 | 20); },
             {{int(offsetof(AppVar, flags)), 2}}},
            {"EQ through of outputs and inputs",
             [](DSPCommunicator &c, UsbThread &) {
                 // True is sent as value 0 and must turn the through flag on in the amplifier, so
                 // both flags are expected to be set.
                 liveAppVar.flags = AppVarFlags::OutputEqThrough | AppVarFlags::InputEqThrough;
                 c.dsp_send_eq_bypass_para(0, 0xFF, true);
                 c.dsp_send_eq_bypass_para(0xFF, 0, true);
             },
             {{int(offsetof(AppVar, flags)), 1}}},
            {"thresholds",
             [](DSPCommunicator &c, UsbThread &) {
                 c.dsp_send_Mute_Thres_dB_para(1, 45);
                 c.dsp_send_Mute_Thres_dB_para(2, 50);
                 c.dsp_send_Mute_Thres_dB_para(3, 100);
             },
             {{int(offsetof(AppVar, thresholds)), 12}}},
            {"source and groups from the worker",
             [](DSPCommunicator &, UsbThread &w) {
                 liveAppVar.inputSource = 3;
                 liveAppVar.subwooferWord = 0x0300;
                 // The list the worker expects is the subwoofer word first, then the 16 delay link
                 // groups in order, 17 entries in all. The 33 bytes compared are those 16 words
                 // and the byte behind them.
                 QVector<int> groups{0x0300};
                 for (int k = 0; k < 16; ++k) {
                     liveAppVar.delayLinkGroups[k] = quint16(k == 2 ? 0x000C : 0);
                     groups.append(liveAppVar.delayLinkGroups[k]);
                 }
                 w.onSrcChange(3);
                 w.onGroupsChange(groups);
             },
             {{int(offsetof(AppVar, subwooferWord)), 2},
              {int(offsetof(AppVar, delayLinkGroups)), 33}}},
    };
    return rows;
}

void TestSenders::edits_data()
{
    QTest::addColumn<int>("row");
    const QVector<EditRow> &rows = editRows();
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(rows[i].name) << i;
}

void TestSenders::edits()
{
    QFETCH(int, row);
    const EditRow &r = editRows()[row];
    EmulatorFixture amp(Model::F5);
    UsbThread worker;
    DSPCommunicator comm(Outs, Ins);
    // Takes the place of the spy used in senderBytes(): every request the senders emit goes to the
    // worker's queue. Rows that call worker slots bypass this link.
    connect(&comm, &DSPCommunicator::eqParams_0x16, &worker, &UsbThread::onInputMatric);
    QCOMPARE(worker.UsbInit(), 0);
    r.act(comm, worker);
    // Runs until the queue is empty and the last answer has come in; stopping at an empty queue
    // could leave the final request unanswered. The guard turns an amplifier that never answers
    // into a failed test rather than a hang.
    for (int guard = 0; guard < 1000 && (worker.pendingCount() > 0 || worker.isAwaitingAnswer());
         ++guard)
        worker.UsbReadAnd();
    QCOMPARE(worker.pendingCount(), 0);
    // Copied only after the pump loop, so that it holds everything the senders and the worker
    // stored while handling the edit.
    const QByteArray tool(reinterpret_cast<const char *>(&liveAppVar), sizeof liveAppVar);
    for (const auto &field : r.fields)
        QCOMPARE(amp->imageBytes(0, field.first, field.second).toHex(' '),
                 tool.mid(field.first, field.second).toHex(' '));
    // Matching bytes are not enough: the emulator must also have recorded no violation on the way
    // there.
    QVERIFY2(amp->violations().isEmpty(), amp.violationText());
}

// Supplies main() and runs the class. The moc include after it is needed because a Q_OBJECT class
// is defined in this .cpp; without it the meta-object code would be missing at link time.
QTEST_MAIN(TestSenders)
#include "tst_senders.moc"
