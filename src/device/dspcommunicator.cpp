/*
 * Turns settings and preset data into framed requests for the audio device and checks each one
 * before it leaves. A public sender checks its address, packs its values into data bytes and hands
 * them to sendRequest, which looks the request up in the command table, has the frame built and
 * passes it to dsp_send_frame to be emitted. The EQ, crossover, level, delay, phase, link-group
 * and bridge senders read `liveAppVar`, so the caller stores the new value first; the name,
 * threshold and hi-level mix senders store it themselves. The senders return nothing: a refused
 * request is dropped without the caller being told.
 */
#include "dspcommunicator.h"

#include "logging.h"
#include "protocol.h"
#include "report.h"

#include <cstring>
#include <utility>
#include <QDebug>
#include <QTimer>

namespace {
constexpr quint8 R = Report::DirRead;
constexpr quint8 W = Report::DirWrite;

// The combinations of command, direction and length that sendRequest lets out. The length counts
// five bytes besides the data, so a row of 7 means two data bytes and a row of 5 none; the rows of
// 2 match nothing sendRequest builds. Whoever changes the data size of a sender must change its
// row too, or the request is dropped.
const DSPCommunicator::CommandInfo table[] = {
        {Cmd::Eq, W, 13, "dsp_send_out_eq_para, dsp_send_in_eq_para"},
        {Cmd::HighPass, W, 9, "dsp_send_highpass_para"},
        {Cmd::LowPass, W, 9, "dsp_send_lowpass_para"},
        {Cmd::Volume, W, 7, "dsp_send_vol_para"},
        {Cmd::Mute, W, 7, "dsp_send_mute_para"},
        {Cmd::Delay, W, 7, "dsp_send_delay_para"},
        {Cmd::Phase, W, 7, "dsp_send_phase_para, dsp_send_in_phase_para"},
        {Cmd::ChannelName, W, 25, "dsp_send_chn_name, UsbThread::onChnRename"},
        {Cmd::KeepAlive, R, 2, "UsbThread tick 0"},
        {Cmd::PresetChunk, R, 6,
         "dsp_read_pref_chunk, UsbThread::doWork, UsbThread::onLoadSingleScene"},
        {Cmd::PresetChunk, W, -1, "dsp_send_pref_chunk, UsbThread::onSaveSingleScene"},
        {Cmd::SceneDelete, W, 26, "UsbThread::onDeleteSingleScene"},
        {Cmd::PresetName, R, 5, "dsp_read_preset_name"},
        {Cmd::EqBypass, W, 7, "dsp_send_eq_bypass_para"},
        {Cmd::EqReset, W, 7, "dsp_send_eq_reset_para"},
        {Cmd::MixVolume, W, 7, "dsp_send_mix_vol_para"},
        {Cmd::Source, W, 7, "UsbThread::onSrcChange"},
        {Cmd::MixIn, W, 7, "dsp_send_mix_vol_para"},
        {Cmd::Subwoofer, W, 7, "UsbThread::onGroupsChange, onGroupsChangeEnv"},
        {Cmd::DelayGroups, W, 37, "UsbThread::onGroupsChange, onGroupsChangeEnv"},
        {Cmd::AutoMute, W, 7, "UsbThread::onAutoMuteAndLp"},
        {Cmd::PowerSave, W, 7, "UsbThread::onAutoMuteAndLp"},
        {Cmd::LinkGroups, W, 37, "dsp_send_link_group_para"},
        {Cmd::Bridge, W, 7, "dsp_send_bridge_para"},
        {Cmd::ActiveChannels, W, 7, "dsp_send_active_chn, dsp_send_input_active_chn"},
        {Cmd::Threshold, W, 7, "dsp_send_Mute_Thres_dB_para"},
        {Cmd::Threshold, R, 5, "answer dispatcher"},
        {Cmd::FactoryReset, W, 4, "UsbThread::onResetDSP"},
        {Cmd::DeviceId, R, 5, "answer dispatcher"},
        {Cmd::DeviceModel, R, 5, "answer dispatcher"},
        {Cmd::DeviceNumber, R, 5, "answer dispatcher"},
        {Cmd::DeviceDate, R, 5, "answer dispatcher"},
        {Cmd::DeviceVersion, R, 5, "answer dispatcher"},
        {Cmd::DeviceModel, R, 2, "UsbThread::UsbReadAndHandshake"},
};

// The longest chunk a preset write carries.
constexpr int MaxChunkBytes = 48;

// Low byte first: 300 (0x012C) goes out as 2C 01. A negative value goes out as two's complement,
// so -60 becomes C4 FF.
QByteArray word(int value)
{
    return QByteArray().append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
}

// For values of one byte in a request that has room for two: the second data byte stays zero.
QByteArray byteAndZero(int value)
{
    return QByteArray().append(char(value & 0xFF)).append('\0');
}
} // namespace

const DSPCommunicator::CommandInfo *DSPCommunicator::commandTable(int *count)
{
    if (count)
        *count = int(sizeof table / sizeof table[0]);
    return table;
}

// Finds the row by a linear search. Command and direction alone may match several rows, as the two
// reads of Cmd::DeviceModel do, so a given length has to match as well; a row of variable length
// takes any.
const DSPCommunicator::CommandInfo *DSPCommunicator::commandInfo(quint8 command, quint8 direction,
                                                                 int length)
{
    const CommandInfo *fallback = nullptr;
    for (const CommandInfo &info : table) {
        if (info.command != command || info.direction != direction)
            continue;
        if (info.length == length || info.length < 0)
            return &info;
        // Kept only for a caller that gives no length. The last matching row wins: for a read of
        // Cmd::DeviceModel that is the row of 2, which follows the row of 5.
        fallback = &info;
    }
    // A length that was given but fits no row is an error, not a reason to fall back to another
    // row.
    return length < 0 ? fallback : nullptr;
}

DSPCommunicator::DSPCommunicator(unsigned outChnCount, unsigned inChnCount, QObject *parent)
    : QObject(parent)
    , outChnCount(qMin(outChnCount, unsigned(AppVarLimits::MaxOutputs)))
    , inChnCount(qMin(inChnCount, unsigned(AppVarLimits::MaxInputs)))
{
    // The parameters hide the members here, so this tests the counts asked for; the members
    // already hold them cut to the limits. Too large a count is logged, not refused.
    if (outChnCount > unsigned(AppVarLimits::MaxOutputs)
        || inChnCount > unsigned(AppVarLimits::MaxInputs))
        qCDebug(lcUsb) << "DSPCommunicator::DSPCommunicator"
                       << "error!!!!" << outChnCount << inChnCount;
    std::memset(images, 0, sizeof images);
    for (AppVar &image : images) {
        image.outChannelCount = quint8(outChnCount & 0xFF);
        image.inChannelCount = quint8(inChnCount & 0xFF);
    }
    // Takes the members through `this->`, so that the defaults are applied for the cut counts and
    // not for the raw parameters.
    applyChannelDefaults(liveAppVar, int(this->outChnCount), int(this->inChnCount));
    answerTimer = new QTimer(this);
    answerTimer->setSingleShot(true);
    answerTimer->setInterval(DefaultAnswerTimeoutMs);
    connect(answerTimer, &QTimer::timeout, this, [this] {
        // Cleared before the handler runs; done after it, this would wipe out an arming made by
        // the handler itself.
        answerArmed = false;
        onAnswerTimeout();
    });
}

DSPCommunicator::~DSPCommunicator() = default;

// The one place in this source where a request is emitted, whatever its command. `frame` must hold
// Report::Size readable bytes; they are copied, so the caller may drop its buffer on return. The
// token is taken and reset before the emit, because a directly connected slot runs inside it and a
// frame sent from there must not carry the same token.
void DSPCommunicator::dsp_send_frame(const uint8_t *frame)
{
    const QByteArray copy(reinterpret_cast<const char *>(frame), Report::Size);
    // The tracked request being asked keeps its frame for a resend.
    const quint32 token = std::exchange(askingToken, 0);
    if (Request *asked = requestOf(token))
        asked->frame = copy;
    emit eqParams_0x16(copy, token);
}

// False means that nothing was emitted. The senders below ignore the result, so a request that
// fits no row shows only in the log.
bool DSPCommunicator::sendRequest(quint8 command, quint8 direction, quint8 selector, quint8 in,
                                  quint8 out, const QByteArray &data)
{
    const int length = 5 + data.size();
    if (!commandInfo(command, direction, length)) {
        qCDebug(lcUsb) << "DSPCommunicator::sendRequest"
                       << "error!!!!" << command << direction << length;
        return false;
    }
    const QByteArray frame = buildFramedRequest(direction, command, selector, in, out, data);
    // dsp_send_frame reads Report::Size bytes from a bare pointer, so a frame of another size must
    // not get there.
    if (frame.size() != Report::Size)
        return false;
    dsp_send_frame(reinterpret_cast<const uint8_t *>(frame.constData()));
    return true;
}

// `ch` counts from 0 and is used as an index into `liveAppVar.out` right after this check;
// requests carry it as ch + 1, since 0 there stands for no output.
bool DSPCommunicator::validOutput(int ch, const char *who) const
{
    if (ch < 0 || ch >= int(outChnCount)) {
        qCDebug(lcUsb) << who << "error!!!!" << ch;
        return false;
    }
    return true;
}

// A crossover frequency the device does not take is never sent.
bool DSPCommunicator::validCrossover(int freq, const char *who) const
{
    // Both limits are themselves accepted.
    if (freq >= AppVarLimits::MinCrossover && freq <= AppVarLimits::MaxCrossover)
        return true;
    qCDebug(lcUsb) << who << "error!!!!" << freq;
    return false;
}

bool DSPCommunicator::validInput(int ch, const char *who) const
{
    if (ch < 0 || ch >= int(inChnCount)) {
        qCDebug(lcUsb) << who << "error!!!!" << ch;
        return false;
    }
    return true;
}

// Gives eight bytes: band, kind, then three words. With the five others that makes the 13 of the
// Cmd::Eq row.
static QByteArray bandData(int band, const EqBandRecord &rec)
{
    // The request orders Q before gain, unlike the stored record.
    return QByteArray(1, char(band))
            .append(char(rec.kind))
            .append(word(rec.freq))
            .append(word(rec.q))
            .append(word(rec.gain));
}

void DSPCommunicator::dsp_send_out_eq_para(int ch, int band)
{
    if (!validOutput(ch, "DSPCommunicator::dsp_send_out_eq_para"))
        return;
    if (band < 0 || band >= AppVarLimits::OutputBands) {
        qCDebug(lcUsb) << "DSPCommunicator::dsp_send_out_eq_para"
                       << "error!!!!" << band;
        return;
    }
    // The channel goes out counted from 1, the band from 0: ch 0 with band 3 is sent as output 1,
    // band 3. The input byte stays 0.
    sendRequest(Cmd::Eq, W, 0, 0, quint8(ch + 1), bandData(band, liveAppVar.out[ch].bands[band]));
}

void DSPCommunicator::dsp_send_in_eq_para(int ch, int band)
{
    if (!validInput(ch, "DSPCommunicator::dsp_send_in_eq_para"))
        return;
    if (band < 0 || band >= AppVarLimits::InputBands) {
        qCDebug(lcUsb) << "DSPCommunicator::dsp_send_in_eq_para"
                       << "error!!!!" << band;
        return;
    }
    // The same command as for an output; what tells them apart is the address, here with the input
    // byte set and the output byte 0.
    sendRequest(Cmd::Eq, W, 0, quint8(ch + 1), 0, bandData(band, liveAppVar.in[ch].bands[band]));
}

// Type, frequency and slope travel together, so a change of type or slope alone is dropped too
// while the stored frequency is out of range. The low-pass sender works the same way.
void DSPCommunicator::dsp_send_highpass_para(int ch)
{
    if (!validOutput(ch, "DSPCommunicator::dsp_send_highpass_para"))
        return;
    const OutChannelRecord &rec = liveAppVar.out[ch];
    if (!validCrossover(rec.hpFreq, "DSPCommunicator::dsp_send_highpass_para"))
        return;
    sendRequest(Cmd::HighPass, W, 0, 0, quint8(ch + 1),
                QByteArray(1, char(rec.hpType)).append(word(rec.hpFreq)).append(char(rec.hpSlope)));
}

void DSPCommunicator::dsp_send_lowpass_para(int ch)
{
    if (!validOutput(ch, "DSPCommunicator::dsp_send_lowpass_para"))
        return;
    const OutChannelRecord &rec = liveAppVar.out[ch];
    if (!validCrossover(rec.lpFreq, "DSPCommunicator::dsp_send_lowpass_para"))
        return;
    sendRequest(Cmd::LowPass, W, 0, 0, quint8(ch + 1),
                QByteArray(1, char(rec.lpType)).append(word(rec.lpFreq)).append(char(rec.lpSlope)));
}

// Selector, input and output bytes plus the two data bytes of a 0x20/0x21
// request, or empty for an addressing pair outside the four forms.
QByteArray DSPCommunicator::levelForm(int in, int out, bool mute) const
{
    auto form = [](int sel, int i, int o, const QByteArray &data) {
        return QByteArray().append(char(sel)).append(char(i)).append(char(o)).append(data);
    };
    // A level word holds the mute bit in bit 15 and the level under ValueMask. The mute request
    // sends the bit alone: 0x8123 gives the data bytes 01 00.
    auto levelData = [mute](quint16 levelWord) {
        return mute ? byteAndZero((levelWord >> 15) & 1) : word(levelWord & LevelWord::ValueMask);
    };
    const bool outOk = out >= 1 && out <= int(outChnCount);
    // Tested first, so that 0xFF means the master level whatever `in` is.
    if (out == 0xFF)
        return form(0xFF, 0, 0xFF, levelData(liveAppVar.masterLevelWord));
    if (in == 0 && outOk)
        return form(1, 0, out, levelData(liveAppVar.out[out - 1].levelWord));
    if (in >= 1 && in <= int(inChnCount) && out == 0)
        return form(1, in, 0, levelData(liveAppVar.in[in - 1].levelWord));
    // Both addresses set means a mixer point: one input's share in one output. The input is
    // bounded by MixerInputs, not by the model's input count. For in 2 and out 3 the values come
    // from the record out[2], switch bit 1 or volume 1, and go out as one byte and a zero, not as
    // a word.
    if (in >= 1 && in <= AppVarLimits::MixerInputs && outOk) {
        const OutChannelRecord &rec = liveAppVar.out[out - 1];
        const int value
                = mute ? int((rec.mixerSwitches >> (in - 1)) & 1) : rec.mixerVolumes[in - 1];
        return form(1, in, out, byteAndZero(value));
    }
    return QByteArray();
}

// `in` and `out` count from 1 here, unlike the `ch` of the channel senders, as 0 is needed for
// "none". levelForm returns three address bytes followed by the data, hence the mid(3).
void DSPCommunicator::dsp_send_vol_para(int in, int out)
{
    const QByteArray f = levelForm(in, out, false);
    if (f.isEmpty()) {
        qCDebug(lcUsb) << "DSPCommunicator::dsp_send_vol_para"
                       << "error!!!!" << in << out;
        return;
    }
    sendRequest(Cmd::Volume, W, quint8(f[0]), quint8(f[1]), quint8(f[2]), f.mid(3));
}

void DSPCommunicator::dsp_send_mute_para(int in, int out)
{
    const QByteArray f = levelForm(in, out, true);
    if (f.isEmpty()) {
        qCDebug(lcUsb) << "DSPCommunicator::dsp_send_mute_para"
                       << "error!!!!" << in << out;
        return;
    }
    sendRequest(Cmd::Mute, W, quint8(f[0]), quint8(f[1]), quint8(f[2]), f.mid(3));
}

void DSPCommunicator::dsp_send_delay_para(int ch)
{
    if (!validOutput(ch, "DSPCommunicator::dsp_send_delay_para"))
        return;
    // Delay and phase share one stored word. This request sends only the delay part and
    // dsp_send_phase_para only bit 15, so either can be sent without the other.
    sendRequest(Cmd::Delay, W, 1, 0, quint8(ch + 1),
                word(liveAppVar.out[ch].phaseDelayWord & LevelWord::ValueMask));
}

void DSPCommunicator::dsp_send_phase_para(int ch)
{
    if (!validOutput(ch, "DSPCommunicator::dsp_send_phase_para"))
        return;
    sendRequest(Cmd::Phase, W, 1, 0, quint8(ch + 1),
                byteAndZero((liveAppVar.out[ch].phaseDelayWord >> 15) & 1));
}

void DSPCommunicator::dsp_send_in_phase_para(int ch)
{
    if (!validInput(ch, "DSPCommunicator::dsp_send_in_phase_para"))
        return;
    sendRequest(Cmd::Phase, W, 1, quint8(ch + 1), 0,
                byteAndZero((liveAppVar.in[ch].phaseDelayWord >> 15) & 1));
}

// An EQ-wide request addresses a channel, all channels (0xFF) or none (0).
static bool validEqAddress(int value, unsigned count)
{
    return value == 0 || value == 0xFF || (value >= 1 && value <= int(count));
}

// Sends the request only: `liveAppVar` neither supplies the bypass state nor is changed by it.
void DSPCommunicator::dsp_send_eq_bypass_para(int in, int out, bool bypass)
{
    if (!validEqAddress(in, inChnCount) || !validEqAddress(out, outChnCount)) {
        qCDebug(lcUsb) << "DSPCommunicator::dsp_send_eq_bypass_para"
                       << "error!!!!" << in << out;
        return;
    }
    // The data byte is the inverse of the argument: bypass on sends 0, bypass off sends 1.
    sendRequest(Cmd::EqBypass, W, 0, quint8(in), quint8(out), byteAndZero(bypass ? 0 : 1));
}

// The bands in `liveAppVar` stay as they are; resetting them there is up to the caller.
void DSPCommunicator::dsp_send_eq_reset_para(int in, int out)
{
    if (!validEqAddress(in, inChnCount) || !validEqAddress(out, outChnCount)) {
        qCDebug(lcUsb) << "DSPCommunicator::dsp_send_eq_reset_para"
                       << "error!!!!" << in << out;
        return;
    }
    // The worker holds the next write until the device has settled
    // (Cmd::EqResetSettleMs); the caller never waits.
    sendRequest(Cmd::EqReset, W, 0, quint8(in), quint8(out), QByteArray(2, '\0'));
}

// `name` must point to at least ChannelNameSize readable bytes: that many are copied, without
// stopping at a terminating zero. Sends the name and then stores it in `liveAppVar`, so the caller
// need not store it first.
void DSPCommunicator::dsp_send_chn_name(const char *name, char in, char out)
{
    // A plain char may be signed; through quint8 an address above 127 does not turn negative.
    const int i = quint8(in);
    const int o = quint8(out);
    const bool inOk = i >= 1 && i <= int(inChnCount);
    const bool outOk = o >= 1 && o <= int(outChnCount);
    // Each address must be 0 or an existing channel, and at least one must be a channel: 2 and 0
    // pass, 0 and 0 do not.
    if (!name || (i != 0 && !inOk) || (o != 0 && !outOk) || (!inOk && !outOk)) {
        qCDebug(lcUsb) << "DSPCommunicator::dsp_send_chn_name"
                       << "error!!!!" << i << o;
        return;
    }
    const QByteArray field(name, AppVarLimits::ChannelNameSize);
    // The row of 25 leaves room for 20 data bytes, which the name field and the ten zeros have to
    // fill exactly.
    sendRequest(Cmd::ChannelName, W, 0, quint8(i), quint8(o), field + QByteArray(10, '\0'));
    char *target = inOk ? liveAppVar.in[i - 1].name : liveAppVar.out[o - 1].name;
    std::memset(target, 0, AppVarLimits::ChannelNameSize);
    std::memcpy(target, field.constData(), AppVarLimits::ChannelNameSize);
}

// Sends the stored array byte for byte. The row of 37 asks for exactly 32 bytes, so sendRequest
// refuses the request if the array's size changes.
void DSPCommunicator::dsp_send_link_group_para()
{
    const QByteArray groups(reinterpret_cast<const char *>(liveAppVar.linkGroups),
                            sizeof liveAppVar.linkGroups);
    sendRequest(Cmd::LinkGroups, W, 0, 0, 0, groups);
}

void DSPCommunicator::dsp_send_bridge_para()
{
    sendRequest(Cmd::Bridge, W, 0, 0, 0, word(liveAppVar.bridgeWord));
}

// The selector tells the masks apart, 1 here and 2 for the inputs. The mask comes from the caller,
// is cut to 16 bits and is not stored.
void DSPCommunicator::dsp_send_active_chn(int mask)
{
    sendRequest(Cmd::ActiveChannels, W, 1, 0, 0, word(mask));
}

void DSPCommunicator::dsp_send_input_active_chn(int mask)
{
    sendRequest(Cmd::ActiveChannels, W, 2, 0, 0, word(mask));
}

// `type` runs from 1 to 3 and picks thresholds[0] to [2]; another value is ignored.
void DSPCommunicator::dsp_send_Mute_Thres_dB_para(int type, int dB)
{
    qCDebug(lcUsb) << "DSPCommunicator::dsp_send_Mute_Thres_dB_para" << dB;
    if (type < 1 || type > 3)
        return;
    // Unlike the senders that read a value already stored, this one compares with `liveAppVar` and
    // then updates it. A caller that stored the value beforehand would send nothing.
    if (liveAppVar.thresholds[type - 1] == dB)
        return;
    liveAppVar.thresholds[type - 1] = dB;
    sendRequest(Cmd::Threshold, W, quint8(type), 0, 0, word(dB));
}

// `value` packs two settings: bit 7 says whether the hi-level input is mixed in, the rest is its
// volume. 0x94 means mixed in at volume 20. Each is sent only if it differs from `liveAppVar`, so
// a call emits no, one or two requests, and the caller must not store the new values first.
void DSPCommunicator::dsp_send_mix_vol_para(int value)
{
    qCDebug(lcUsb) << "DSPCommunicator::dsp_send_mix_vol_para" << value;
    const bool mixed = value & 0x80;
    if (mixed != bool(liveAppVar.flags & AppVarFlags::HiLevelMixed)) {
        // The flag is known to differ here, so toggling it sets it to the new state and leaves the
        // other flags alone.
        liveAppVar.flags ^= AppVarFlags::HiLevelMixed;
        sendRequest(Cmd::MixIn, W, 0, 0, 0, byteAndZero(mixed ? 1 : 0));
    }
    const int volume = value & ~0x80;
    if (volume != liveAppVar.hiLevelVolume) {
        liveAppVar.hiLevelVolume = quint8(volume & 0xFF);
        sendRequest(Cmd::MixVolume, W, 0, 0, 0, byteAndZero(liveAppVar.hiLevelVolume));
        qCDebug(lcUsb) << "DSPCommunicator::dsp_send_mix_vol_para" << liveAppVar.flags
                       << liveAppVar.hiLevelVolume;
    }
}

// Only `preset` is checked. The other three are cut to one byte each, so the caller has to pass an
// address and a chunk number that exist.
void DSPCommunicator::dsp_read_pref_chunk(int preset, int in, int out, int chunk)
{
    if (preset < 0 || preset >= AppVarLimits::SceneCount) {
        qCDebug(lcUsb) << "DSPCommunicator::dsp_read_pref_chunk"
                       << "error!!!!" << preset;
        return;
    }
    sendRequest(Cmd::PresetChunk, R, quint8(preset), quint8(in), quint8(out),
                QByteArray(1, char(chunk)));
}

void DSPCommunicator::dsp_read_preset_name(int preset)
{
    if (preset < 0 || preset >= AppVarLimits::SceneCount) {
        qCDebug(lcUsb) << "DSPCommunicator::dsp_read_preset_name"
                       << "error!!!!" << preset;
        return;
    }
    sendRequest(Cmd::PresetName, R, quint8(preset), 0, 0);
}

// `len` may be 0, and `data` may then be null. The table row takes any length, so the limit on the
// chunk size is kept here: a full chunk makes 5 + 1 + 48 = 54 bytes, which fits the 64-byte
// report.
void DSPCommunicator::dsp_send_pref_chunk(int preset, int in, int out, int chunk,
                                          const uint8_t *data, int len)
{
    // A negative length must not reach QByteArray::append, which would take `data` for a
    // zero-terminated string and measure it.
    if (preset < 0 || preset >= AppVarLimits::SceneCount || len < 0 || len > MaxChunkBytes
        || (len > 0 && !data)) {
        qCDebug(lcUsb) << "DSPCommunicator::dsp_send_pref_chunk"
                       << "error!!!!" << preset << len;
        return;
    }
    // The chunk number comes before the data, in the same place as in the read request for a
    // chunk.
    QByteArray payload(1, char(chunk));
    payload.append(reinterpret_cast<const char *>(data), len);
    sendRequest(Cmd::PresetChunk, W, quint8(preset), quint8(in), quint8(out), payload);
}
