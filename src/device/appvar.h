#pragma once

#include <cstddef>
#include <functional>
#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The device's parameter image, mirrored byte for byte: little-endian, packed.
// Its offsets are a wire format shared by the chunked transfers, the device and
// the scene files.

namespace AppVarLimits {
constexpr int MaxOutputs = 16;
constexpr int MaxInputs = 22;
constexpr int OutputBands = 31;
constexpr int InputBands = 10;
constexpr int MixerInputs = 24;
constexpr int SceneNameSize = 20;
// A scene name keeps its last byte zero: the device relies on the terminator.
constexpr int SceneNameText = SceneNameSize - 1;
constexpr int ChannelNameSize = 10;
constexpr int SceneCount = 7; // 0 = the current state, 1..6 the device scenes
// The crossover frequencies the device takes, Hz: a high-pass at 0 Hz would
// give a tweeter full range.
constexpr int MinCrossover = 20;
constexpr int MaxCrossover = 20000;
} // namespace AppVarLimits

#pragma pack(push, 1)

struct EqBandRecord {
    quint8 kind;   // bits 0-6 EqKind, bit 7 bypassed
    quint16 freq;  // Hz
    qint16 gain;   // (int)(150 - 10 * dB)
    quint16 q;     // (int)(100 * Q)
};

struct OutChannelRecord {
    EqBandRecord bands[AppVarLimits::OutputBands];
    quint8 hpType;     // FilterType
    quint16 hpFreq;    // Hz
    quint8 hpSlope;    // 0 off, n = order n
    quint8 lpType;
    quint16 lpFreq;
    quint8 lpSlope;
    quint32 mixerSwitches;   // bit i = input channel i + 1 mixed in
    quint16 levelWord;       // bits 0-14 attenuation in 0.1 dB, bit 15 mute
    quint16 phaseDelayWord;  // bits 0-14 delay in samples of 1/48 ms, bit 15 phase
    quint8 mixerVolumes[AppVarLimits::MixerInputs];
    char name[AppVarLimits::ChannelNameSize]; // UTF-8, NUL-padded, may lack a terminator
    quint8 unused[5];
};

struct InChannelRecord {
    EqBandRecord bands[AppVarLimits::InputBands];
    quint16 levelWord;
    quint16 phaseDelayWord;
    char name[AppVarLimits::ChannelNameSize];
    quint8 unused[44];
};

struct AppVar {
    quint8 currentSoundEffect;
    char name[AppVarLimits::SceneNameSize];
    quint16 masterLevelWord; // bits 0-14 masterLevel (0.1 dB), bit 15 isMasterLevel (mute)
    quint8 flags;            // AppVarFlags
    quint8 hiLevelVolume;    // 0..127
    quint16 subwooferWord;   // BassMask
    quint16 linkGroups[16];  // LinkMasks
    quint16 bridgeWord;      // BridgeFlags
    quint16 delayLinkGroups[16];
    quint8 inputSource;      // 0..5
    quint8 bridgeSupports;
    quint16 outChDisplaySet;
    quint16 inChDisplaySet;
    quint8 unused[29];
    OutChannelRecord out[AppVarLimits::MaxOutputs];
    InChannelRecord in[AppVarLimits::MaxInputs];
    quint8 outChannelCount;
    quint8 inChannelCount;
    quint8 deviceId[2];      // [0] second, [1] first data byte of the 0xF0 answer
    char deviceModel[20];
    char deviceNo[20];
    char deviceDate[20];
    char deviceVersion[30];
    char softwareVersion[30];
    qint32 thresholds[3];    // high-level, AUX, optical auto-on thresholds in dB
};

#pragma pack(pop)

namespace AppVarFlags {
constexpr quint8 OutputEqThrough = 0x01;
constexpr quint8 HiLevelMixed = 0x02;
constexpr quint8 InputEqThrough = 0x04;
} // namespace AppVarFlags

namespace LevelWord {
constexpr quint16 ValueMask = 0x7FFF;
constexpr quint16 FlagBit = 0x8000; // mute on level words, phase on delay words
} // namespace LevelWord

static_assert(sizeof(EqBandRecord) == 7, "EqBandRecord layout");
static_assert(sizeof(OutChannelRecord) == 272, "OutChannelRecord layout");
static_assert(sizeof(InChannelRecord) == 128, "InChannelRecord layout");
static_assert(sizeof(AppVar) == 7432, "AppVar layout");
static_assert(offsetof(OutChannelRecord, hpType) == 217, "OutChannelRecord layout");
static_assert(offsetof(OutChannelRecord, mixerSwitches) == 225, "OutChannelRecord layout");
static_assert(offsetof(OutChannelRecord, levelWord) == 229, "OutChannelRecord layout");
static_assert(offsetof(OutChannelRecord, mixerVolumes) == 233, "OutChannelRecord layout");
static_assert(offsetof(OutChannelRecord, name) == 257, "OutChannelRecord layout");
static_assert(offsetof(InChannelRecord, levelWord) == 70, "InChannelRecord layout");
static_assert(offsetof(InChannelRecord, name) == 74, "InChannelRecord layout");
static_assert(offsetof(AppVar, masterLevelWord) == 21, "AppVar layout");
static_assert(offsetof(AppVar, linkGroups) == 27, "AppVar layout");
static_assert(offsetof(AppVar, bridgeWord) == 59, "AppVar layout");
static_assert(offsetof(AppVar, delayLinkGroups) == 61, "AppVar layout");
static_assert(offsetof(AppVar, inputSource) == 93, "AppVar layout");
static_assert(offsetof(AppVar, out) == 128, "AppVar layout");
static_assert(offsetof(AppVar, in) == 4480, "AppVar layout");
static_assert(offsetof(AppVar, outChannelCount) == 7296, "AppVar layout");
static_assert(offsetof(AppVar, deviceModel) == 7300, "AppVar layout");
static_assert(offsetof(AppVar, softwareVersion) == 7390, "AppVar layout");
static_assert(offsetof(AppVar, thresholds) == 7420, "AppVar layout");

// The device's current state, edited by the windows and read by the senders.
extern AppVar liveAppVar;
// Names of preset 0 (current state) and the device scenes 1..6; 20 bytes each.
extern char sceneNames[AppVarLimits::SceneCount][AppVarLimits::SceneNameSize];
// Default channel names "CH1".."CH16".
extern char chnNames[16][AppVarLimits::SceneNameSize];

extern const double IsoThirdOctaveCentres[AppVarLimits::OutputBands];
extern const double InputBandCentres[AppVarLimits::InputBands];

// Value codes of the band and level fields: the one conversion that every
// panel and window uses.  Codes are rounded to the nearest step, so a value
// shown with its step's decimals is stored as that value (Q 0.29 as 29, where
// 100 * 0.29 truncates to 28); values beyond a field saturate, and NaN codes
// as 0 dB, Q 0 or 0 Hz.
quint16 freqToCode(double hz);            // whole hertz, truncated as the charts hold them
qint16 gainToCode(double dB);             // 150 - 10 * dB
double codeToGain(int code);              // (150 - code) / 10
quint16 qToCode(double q);                // 100 * Q
double codeToQ(int code);                 // code / 100
quint8 kindToCode(int kind, bool bypass); // EqKind in bits 0-6, bit 7 = bypassed
quint16 levelToCode(double dB);           // bits 0-14 of a level word: 0 dB = 0, -60 dB = 600
double codeToLevel(int word);             // dB of a level word, its mute bit ignored
quint16 withLevel(int word, double dB);   // bits 0-14 from dB, bit 15 (mute) kept
quint16 withFlag(int word, bool on);      // bit 15 (mute, phase) set or cleared, bits 0-14 kept

// The EQ gain codes the tool sends: +15 dB (0) to -15 dB (300).  A wider
// gain is never sent, so neither a scene file nor the device brings one in.
namespace SentGain {
constexpr int MinCode = 0;
constexpr int MaxCode = 300;
} // namespace SentGain

// Cuts what the tool would never send to the nearest value it sends: the gain
// codes of the first `outputs` output and `inputs` input records, and the
// output delays (to `delayLimit` samples, the phase bit kept).  An input's
// delay word has no editor and is kept as it is (the defaults put 0x4000
// there).  Returns how many fields were cut.
int cutToSendable(AppVar &image, int outputs, int inputs, int delayLimit);

// Channel records by 0-based index; null (and "error!!!!" logged) out of range.
OutChannelRecord *outChannel(AppVar &image, int channel);
const OutChannelRecord *outChannel(const AppVar &image, int channel);
InChannelRecord *inChannel(AppVar &image, int channel);
const InChannelRecord *inChannel(const AppVar &image, int channel);

// The defaults a fresh link puts into the live image: counts, band frequencies
// at their centres with 0 dB and Q 4.32, delay word 0x4000, names "CH<n>".
// Other bytes keep their values.  Counts beyond the image are refused.
bool applyChannelDefaults(AppVar &image, int outCount, int inCount);

// Reads a fixed-width text field that may fill its width without a terminator.
QByteArray fieldBytes(const char *field, int width);

// What of a typed or pasted text a name field keeps: no control characters
// (U+0000 included), no U+FEFF and no surrogate without its partner.
QString storableName(const QString &text);
// Where `name` is cut, between `from` and `to`, so that what stays before
// the cut is one `fits` takes (given the cut): after the last whole visible
// character (grapheme cluster) it takes, never inside a surrogate pair;
// `from` when it takes none.  A joiner (U+200D) left with nothing to join
// goes as well: one at the cut from `from` on and, when `to` is the name's
// end, any that would end the name.
int nameCut(const QString &name, int from, int to, const std::function<bool(int)> &fits);
// Typed names are UTF-8 in every fixed-width field: `width` bytes,
// zero-padded, no terminator when full, the storable name cut by nameCut.
QByteArray utf8Field(const QString &text, int width);
// The text of such a field up to its first zero byte, decoded from exactly
// its bytes (a leading U+FEFF the device holds is shown, as stored); a field
// that is not UTF-8 is read as Latin-1, as earlier versions wrote names.
// Control characters the field holds are read as well.
QString fieldText(const char *field, int width);

// The one rule for what is stored of a name: a field of `width` bytes,
// zero-padded, holding `name` as an entry or a file gives it, where `stored`
// are the bytes of the field it goes to (empty: a name from nowhere, a
// fresh entry's).  A name as `stored` read (fieldText) goes back into those
// bytes, as refitField keeps them.  Any other name (an edit of it) keeps
// the form of the bytes the field shows (refitField's of `stored`), decided
// once for the field: where those are an earlier version's Latin-1 (not
// UTF-8), its Latin-1 bytes while every character is Latin-1 and they read
// back (refitField's) as stored, even where they then read as UTF-8, so
// that an edit changes no other letter's bytes; else, and from nowhere,
// UTF-8.  Cut at whole visible characters where it
// does not fit, its control characters kept, a U+FEFF never stored (a scene
// file's reader drops a leading one).
// A text that no bytes read as (a zero, a lone surrogate) is taken as typed
// (utf8Field's).
QByteArray nameField(const QString &name, int width, const QByteArray &stored);
// Whether nameField stores all of `name` (a U+FEFF aside): what a name
// entry may hold.  A joiner typed last counts: it waits in the entry for
// what it joins.
bool nameFits(const QString &name, int width, const QByteArray &stored);
// What nameField stores of `name`, read back.
QString nameFitting(const QString &name, int width, const QByteArray &stored);
// A name a scene file carries, stored into a field whose bytes are now
// `present`: a text that is what they read as keeps them, so a file loaded
// back onto the names it came from rewrites none of them.  Any other text is
// a name from nowhere (UTF-8), but one that reads as an earlier version's
// Latin-1 bytes that UTF-8 would not give back as they read (too long for
// the field, or holding a control character) goes into those Latin-1 bytes.
QByteArray fileNameField(const QString &text, int width, const QByteArray &present);
// The name of `size` stored bytes in a field of `width`: the bytes as
// given where the field holds them (control characters kept), but for a
// U+FEFF and a joiner ending the name, which are left out.  Else UTF-8 is
// cut at whole visible characters and bytes that are not UTF-8 are kept as
// far as they fit and read as they did.
QByteArray refitField(const char *field, int size, int width);
// A channel's name (output or input) typed into its box, from nowhere: in
// its record's 10-byte field.
QByteArray channelNameField(const QString &name);
// A scene name as it goes to the device: at most 19 bytes, stored by
// nameField over the slot's `stored` name, in a zero-filled 20-byte field.
QByteArray sceneNameField(const QString &name, const QByteArray &stored = QByteArray());
// The text of a scene-name field (or any text field of `width` bytes), as
// refitField keeps it in `width` - 1 bytes.
QString terminatedText(const char *field, int width = AppVarLimits::SceneNameSize);
