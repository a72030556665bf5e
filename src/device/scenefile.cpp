/*
 * Converts the packed scene image AppVar to JSON and back, and saves and loads scene files holding
 * one scene or all six. Saving runs from appVarToJson to writeSceneFile, which puts the result
 * under "prefs" beside a "ProductModel" text. Loading runs through loadSceneFile, which tests
 * size, syntax, model and then the scenes with sceneJsonProblem; that order matters, because
 * jsonToAppVar converts without refusing anything. The new images land in liveAppVar or in images
 * and sceneNames, and startUpload follows. Outcomes are reported by signals: sceneFileRejected, or
 * sceneFileAccepted and, where crossover frequencies were moved, sceneFileAdjusted.
 */
#include "scenefile.h"

#include "dspcommunicator.h"
#include "logging.h"

#include <cmath>
#include <cstring>
#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>

namespace {
// Two model texts that agree in their first eight bytes count as the same model, whatever follows.
constexpr int ModelCompareBytes = 8;
// Scenes are numbered 1 to 6 in images and sceneNames, while a file's array starts at 0, so
// element k belongs to scene k + 1.
constexpr int MaxScenes = 6;
// The lines a notice of a file's changes lists: one a change, the last
// saying how many more there are, so that the notice keeps within a small
// laptop's screen (540 px high) in every language.
constexpr int MaxNoticeLines = 12;

// A JSON number as an integer; fractions are truncated and huge values bounded
// before the caller keeps the low bits of its field.
qint64 integer(const QJsonValue &v)
{
    // A value that is not a number, or a missing key, reads as 0 here.
    const double d = v.toDouble();
    constexpr double limit = 9007199254740992.0; // 2^53
    // The bound comes before the cast because converting a double outside the range of qint64 is
    // undefined in C++. Truncation goes towards zero: -2.7 gives -2.
    return qint64(std::trunc(qBound(-limit, d, limit)));
}

// Lowest bit first: value 5 with count 4 gives [1, 0, 1, 0]. Bits from count upwards are left out,
// and count may not exceed 32, the width of the shifted value.
QJsonArray bits(quint32 value, int count)
{
    QJsonArray a;
    for (int i = 0; i < count; ++i)
        a.append(int((value >> i) & 1));
    return a;
}

// The inverse of bits(): [1, 0, 1] gives 5. Elements past bound are ignored and absent ones leave
// their bit 0. The bound may not exceed 32, or the shift would be undefined.
quint32 bitsFrom(const QJsonValue &v, int bound)
{
    const QJsonArray a = v.toArray();
    quint32 value = 0;
    for (int i = 0; i < qMin(a.size(), bound); ++i) {
        // Just a number that truncates to 1 sets its bit; 2, true or "1" leave it clear.
        if (integer(a[i]) == 1 && a[i].isDouble())
            value |= 1u << i;
    }
    return value;
}

// The word arrays of the packed image are not aligned: copied bytewise.
QJsonArray words(const void *field, int count)
{
    QJsonArray a;
    for (int i = 0; i < count; ++i) {
        quint16 w;
        std::memcpy(&w, static_cast<const char *>(field) + 2 * i, sizeof w);
        a.append(int(w));
    }
    return a;
}

// Elements past bound are ignored, and words the array does not reach keep what the field held, so
// the caller clears the field first. Each number keeps its low 16 bits: 65537 is stored as 1.
void wordsFrom(const QJsonValue &v, void *field, int bound)
{
    const QJsonArray a = v.toArray();
    for (int i = 0; i < qMin(a.size(), bound); ++i) {
        const quint16 w = quint16(integer(a[i]));
        std::memcpy(static_cast<char *>(field) + 2 * i, &w, sizeof w);
    }
}

// The four keys are part of the file format: bandsFrom reads them and Checker::bands demands them,
// so a rename has to be made in all three and shuts out files already saved.
QJsonArray bandsToJson(const EqBandRecord *bands, int count)
{
    QJsonArray a;
    for (int b = 0; b < count; ++b) {
        QJsonObject o;
        o["lx"] = int(bands[b].kind);
        o["zy"] = int(bands[b].gain);
        o["qz"] = int(bands[b].q);
        o["pl"] = int(bands[b].freq);
        a.append(o);
    }
    return a;
}

// Bands the array does not reach stay as they were. An element that is not an object reads as an
// empty one and gives a band of zeros. The gain alone is signed, hence qint16.
void bandsFrom(const QJsonValue &v, EqBandRecord *bands, int bound)
{
    const QJsonArray a = v.toArray();
    for (int b = 0; b < qMin(a.size(), bound); ++b) {
        const QJsonObject o = a[b].toObject();
        bands[b].kind = quint8(integer(o["lx"]));
        bands[b].gain = qint16(integer(o["zy"]));
        bands[b].q = quint16(integer(o["qz"]));
        bands[b].freq = quint16(integer(o["pl"]));
    }
}

// Level, phase-and-delay words and the name, shared by both channel kinds.
template<typename Record> void commonToJson(const Record &rec, QJsonObject &o)
{
    // Each of the two words packs a switch in FlagBit and a number under ValueMask. They are taken
    // apart here and put together again in commonFrom.
    o["isMute"] = bool(rec.levelWord & LevelWord::FlagBit);
    o["volume"] = int(rec.levelWord & LevelWord::ValueMask);
    o["isZX"] = bool(rec.phaseDelayWord & LevelWord::FlagBit);
    o["delay"] = int(rec.phaseDelayWord & LevelWord::ValueMask);
    o["name"] = fieldText(rec.name, AppVarLimits::ChannelNameSize);
}

// `was`: the record the file's replaces (null: none), whose name a name it
// reads as keeps.
template<typename Record> void commonFrom(const QJsonObject &o, Record &rec, const Record *was)
{
    // The mask keeps an oversized number from spilling into other bits of the word, so the switch
    // is decided by its own key.
    rec.levelWord = quint16((o["isMute"].toBool() ? LevelWord::FlagBit : 0)
                            | (integer(o["volume"]) & LevelWord::ValueMask));
    rec.phaseDelayWord = quint16((o["isZX"].toBool() ? LevelWord::FlagBit : 0)
                                 | (integer(o["delay"]) & LevelWord::ValueMask));
    // The byte limit equals the field's width, so a channel name may fill the field with no zero
    // byte after it. That is why commonToJson reads it with the width given.
    storeText(rec.name, AppVarLimits::ChannelNameSize, AppVarLimits::ChannelNameSize,
              o["name"].toString(), was ? was->name : nullptr);
}

// ---- validation: every key the tool writes is there, with its type, and
// arrays have the length it writes.  A value must fit its field of the image,
// which may hold whatever the device reported; only what the tool never sends
// (EQ gains beyond +-15 dB, output delays beyond the model's limit) is
// refused, and such values from the device are cut as they come in.

constexpr int Byte = 0xFF;
constexpr int Word = 0xFFFF;
// The mask doubles as the largest number a level or delay key may hold.
constexpr int LevelBits = LevelWord::ValueMask;
// These lengths have to equal the counts appVarToJson passes to bits() and words(), or the tool
// would refuse the files it writes itself.
constexpr int MixerSwitches = 32;
constexpr int BridgePairs = 8;
constexpr int BridgeSupportBits = 8; // one byte of the image
constexpr int GroupMasks = 16;

// Walks one scene object and keeps the first problem found, as a path with a reason, such as
// "channels[2].cut.gq: missing". The where arguments carry the path down and end in a dot.
// Checking goes on after a failure, but later problems are dropped. The text is never reset, so
// each scene needs a Checker of its own.
class Checker
{
public:
    explicit Checker(const SceneLimits &limits)
        : limits(limits)
    {
    }

    // Empty as long as nothing has failed; the caller reads this as the verdict.
    QString problem;

    // The order of the checks decides which problem is reported when there are several. Keys not
    // asked for here are ignored, so extra ones do not make a scene fail.
    void scene(const QJsonObject &s)
    {
        integer(s, "currentSoundEffect", 0, Byte, QString());
        // The level stops at the mask because the flag bit of the master word has its own key,
        // isMasterLevel.
        integer(s, "masterLevel", 0, LevelBits, QString());
        integer(s, "hiLevelVolume", 0, Byte, QString());
        integer(s, "inputSource", 0, Byte, QString());
        integer(s, "outChDisplaySet", 0, Word, QString());
        integer(s, "inChDisplaySet", 0, Word, QString());
        for (const char *key : {"isMasterLevel", "isHiLevel"})
            present(s, key, QJsonValue::Bool, QString());
        for (const char *key : {"name", "deviceId", "deviceModel", "deviceNo", "deviceDate",
                                "deviceVersion", "softwareVersion"})
            present(s, key, QJsonValue::String, QString());

        // Takes each array in turn as scratch space; the elements are looked at again for
        // bridgeSupports alone.
        QJsonArray a;
        flags(s, "subWooferValues", GroupMasks, QString(), &a);
        flags(s, "bridges", BridgePairs, QString(), &a);
        // The file holds 16 elements for a field of one byte, so appVarToJson writes elements 8 to
        // 15 as 0. A 1 there would be lost in jsonToAppVar, and is refused instead.
        if (flags(s, "bridgeSupports", GroupMasks, QString(), &a)) {
            for (int i = BridgeSupportBits; i < a.size(); ++i) {
                if (a[i].toInt() != 0)
                    fail(QStringLiteral("bridgeSupports[%1]: beyond the field").arg(i));
            }
        }
        for (const char *key : {"linkGroups", "delayLinkGroups"})
            integers(s, key, GroupMasks, 0, Word, QString(), &a);
        // The channel counts must match the limits exactly: with limits of 8 outputs, a scene with
        // 6 or 10 is refused.
        channels(s, "channels", limits.outputs, true);
        channels(s, "inChannels", limits.inputs, false);
    }

private:
    const SceneLimits limits;

    // Keeps the earliest text and returns false, so that a check can record its problem and give
    // up in one statement.
    bool fail(const QString &what)
    {
        if (problem.isEmpty())
            problem = what;
        return false;
    }
    static QString at(const QString &where, const char *key) { return where + QLatin1String(key); }
    // A key holding null is there and fails as a wrong type; just an absent key is called missing.
    bool present(const QJsonObject &o, const char *key, QJsonValue::Type type, const QString &where)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return fail(at(where, key) + QStringLiteral(": missing"));
        if (v.type() != type)
            return fail(at(where, key) + QStringLiteral(": wrong type"));
        return true;
    }
    // The comparison is made on the double, before any narrowing, so a huge number such as 1e300
    // is refused by the range and never wraps into it. A fraction such as 3.5 fails first, as not
    // whole. Both limits are allowed values.
    bool integerValue(const QJsonValue &v, int lo, int hi, const QString &what)
    {
        if (!v.isDouble())
            return fail(what + QStringLiteral(": not a number"));
        const double d = v.toDouble();
        if (d != std::floor(d))
            return fail(what + QStringLiteral(": %1 not a whole number").arg(d));
        if (d < lo || d > hi)
            return fail(what + QStringLiteral(": %1 outside %2..%3").arg(d).arg(lo).arg(hi));
        return true;
    }
    // Inside this class the name integer means this check; it hides the free function above that
    // converts a value.
    bool integer(const QJsonObject &o, const char *key, int lo, int hi, const QString &where)
    {
        return present(o, key, QJsonValue::Double, where)
                && integerValue(o.value(QLatin1String(key)), lo, hi, at(where, key));
    }
    // The array is handed out before its length is compared, so after a false result out may hold
    // one of the wrong size. Callers go on to the elements after true alone.
    bool array(const QJsonObject &o, const char *key, int size, const QString &where,
               QJsonArray *out)
    {
        if (!present(o, key, QJsonValue::Array, where))
            return false;
        *out = o.value(QLatin1String(key)).toArray();
        if (out->size() != size)
            return fail(at(where, key)
                        + QStringLiteral(": %1 elements, not %2").arg(out->size()).arg(size));
        return true;
    }
    bool integers(const QJsonObject &o, const char *key, int size, int lo, int hi,
                  const QString &where, QJsonArray *out)
    {
        if (!array(o, key, size, where, out))
            return false;
        bool ok = true;
        // The call stands to the left of &&, so it runs for each element even after one has
        // failed.
        for (int i = 0; i < out->size(); ++i)
            ok = integerValue(out->at(i), lo, hi, at(where, key) + QStringLiteral("[%1]").arg(i))
                    && ok;
        return ok;
    }
    // The elements have to be the numbers 0 or 1, as bits() writes them; true and false are
    // refused as not numbers.
    bool flags(const QJsonObject &o, const char *key, int size, const QString &where,
               QJsonArray *out)
    {
        return integers(o, key, size, 0, 1, where, out);
    }
    bool object(const QJsonObject &o, const char *key, const QString &where, QJsonObject *out)
    {
        if (!present(o, key, QJsonValue::Object, where))
            return false;
        *out = o.value(QLatin1String(key)).toObject();
        return true;
    }
    // Returns nothing because a failure is already kept in problem. The band count is exact, so a
    // channel with one band too few or too many fails as a whole.
    void bands(const QJsonObject &channel, int count, const QString &where)
    {
        QJsonArray eq;
        if (!array(channel, "eq", count, where, &eq))
            return;
        for (int b = 0; b < eq.size(); ++b) {
            // Extends the channel's path, for instance "channels[0]." to "channels[0].eq[3].".
            const QString band = QStringLiteral("%1eq[%2].").arg(where).arg(b);
            if (!eq[b].isObject()) {
                fail(band + QStringLiteral(": not an object"));
                continue;
            }
            const QJsonObject o = eq[b].toObject();
            integer(o, "lx", 0, Byte, band);
            integer(o, "zy", SentGain::MinCode, SentGain::MaxCode, band);
            integer(o, "qz", 0, Word, band);
            integer(o, "pl", 0, Word, band);
        }
    }
    // The outputs flag selects the number of bands and the delay limit, and adds the crossover and
    // mixer keys, which appVarToJson writes for outputs alone.
    void channels(const QJsonObject &scene, const char *key, int count, bool outputs)
    {
        QJsonArray a;
        if (!array(scene, key, count, QString(), &a))
            return;
        for (int c = 0; c < a.size(); ++c) {
            const QString where = QStringLiteral("%1[%2].").arg(QLatin1String(key)).arg(c);
            if (!a[c].isObject()) {
                fail(where + QStringLiteral(": not an object"));
                continue;
            }
            const QJsonObject ch = a[c].toObject();
            bands(ch, outputs ? AppVarLimits::OutputBands : AppVarLimits::InputBands, where);
            present(ch, "isMute", QJsonValue::Bool, where);
            present(ch, "isZX", QJsonValue::Bool, where);
            present(ch, "name", QJsonValue::String, where);
            integer(ch, "volume", 0, LevelBits, where);
            // Only an output's delay is ever sent on its own.
            integer(ch, "delay", 0, outputs ? limits.delaySamples : LevelBits, where);
            if (!outputs)
                continue;
            // The crossover frequencies are held to 16 bits here, not to the device's range: one
            // outside that range does not refuse the file but is moved by crossoverFrom later.
            QJsonObject cut;
            if (object(ch, "cut", where, &cut)) {
                const QString in = where + QStringLiteral("cut.");
                for (const char *type : {"gq", "dq", "gq_xl", "dq_xl"})
                    integer(cut, type, 0, Byte, in);
                for (const char *freq : {"gq_pl", "dq_pl"})
                    integer(cut, freq, 0, Word, in);
            }
            QJsonArray values;
            flags(ch, "mixer_switch", MixerSwitches, where, &values);
            integers(ch, "mixer_volume", AppVarLimits::MixerInputs, 0, Byte, where, &values);
        }
    }
};

// The first bytes of a model text as the check compares them: the text in a
// 20-byte field of at most 19 UTF-8 bytes.
QByteArray modelKey(const QString &productModel)
{
    // storeText fills the rest of the buffer with zeros, so a text shorter than eight bytes is
    // compared together with its padding: "AB" matches "AB" but not "ABC". The limit of 19 bytes
    // is the one jsonToAppVar uses for the model field.
    char buffer[AppVarLimits::SceneNameSize];
    storeText(buffer, sizeof buffer, sizeof buffer - 1, productModel);
    return QByteArray(buffer, ModelCompareBytes);
}

// The device's field is taken as the text a file of it carries, never as its
// raw bytes: a zero byte inside it or bytes that are not UTF-8 cannot
// survive as text, and the tool's own files must load on the device they
// came from.
bool modelMatches(const QString &productModel)
{
    return modelKey(productModel) == modelKey(productModelText(liveAppVar.deviceModel));
}
} // namespace

// Writes value into a field of width bytes and zeroes the rest. A maxBytes below width leaves at
// least one zero byte as the end; one equal to width may leave none. If given, present must point
// to width readable bytes. It is copied before the field is cleared, so it may be the same memory
// as field.
void storeText(char *field, int width, int maxBytes, const QString &value, const char *present)
{
    // The copy below relies on this result being no longer than the limit passed in.
    const QByteArray bytes = fileNameField(value, qMin(width, maxBytes),
                                           present ? QByteArray(present, width) : QByteArray());
    std::memset(field, 0, size_t(width));
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
}

// Reads up to the full width of AppVar::deviceModel, so the pointer must lead to a field of that
// size. The text written to a file and the one compared on loading both come from here, which
// keeps them alike.
QString productModelText(const char *deviceModel)
{
    return terminatedText(deviceModel, int(sizeof(AppVar::deviceModel)));
}

// The largest output delay for a model; any model not named here gets 1000.
int delayLimit(Select model)
{
    return model == Model::R3 ? 600 : model == Model::R3Lite ? 500 : 1000;
}

// Two values of at most 9 are joined without a separator, others with a dot: {1, 2} gives "12",
// while {1, 12} gives "1.12". The dot is what lets parseDeviceId tell the forms apart.
QString deviceIdText(const quint8 id[2])
{
    if (id[0] <= 9 && id[1] <= 9)
        return QString::number(id[0]) + QString::number(id[1]);
    return QStringLiteral("%1.%2").arg(id[0]).arg(id[1]);
}

// Reads both forms of deviceIdText. "1.12" gives {1, 12}; a dotted part that is no number from 0
// to 255 gives 0xFF, so "1.300" becomes {1, 255}. Without exactly one dot the first two characters
// count as digits and the rest is ignored. A text of fewer than two characters leaves {0, 0}.
void parseDeviceId(const QString &text, quint8 id[2])
{
    id[0] = id[1] = 0;
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() == 2) {
        for (int k = 0; k < 2; ++k) {
            bool ok = false;
            const int v = parts[k].toInt(&ok);
            id[k] = ok && v >= 0 && v <= 0xFF ? quint8(v) : 0xFF;
        }
        return;
    }
    if (text.size() < 2)
        return;
    // isDigit() also accepts the digits of other scripts, whose code minus '0' would be a wrong
    // number, hence the ASCII test.
    for (int k = 0; k < 2; ++k)
        id[k] = text[k].isDigit() && text[k].unicode() < 0x80 ? quint8(text[k].unicode() - '0')
                                                              : 0xFF;
}

// Checker asks for every key written here and jsonToAppVar reads them back, so a new key concerns
// all three. Once Checker demands it, files saved before are refused.
QJsonObject appVarToJson(const AppVar &image)
{
    QJsonObject s;
    s["currentSoundEffect"] = int(image.currentSoundEffect);
    s["name"] = terminatedText(image.name);
    s["masterLevel"] = int(image.masterLevelWord & LevelWord::ValueMask);
    s["isMasterLevel"] = bool(image.masterLevelWord & LevelWord::FlagBit);
    // HiLevelMixed is the one flag that goes into a file; the EQ-through flags are not saved.
    s["isHiLevel"] = bool(image.flags & AppVarFlags::HiLevelMixed);
    s["hiLevelVolume"] = int(image.hiLevelVolume);
    s["subWooferValues"] = bits(image.subwooferWord, 16);
    s["linkGroups"] = words(image.linkGroups, 16);
    s["bridges"] = bits(image.bridgeWord, 8);
    s["bridgeSupports"] = bits(image.bridgeSupports, 16);
    s["delayLinkGroups"] = words(image.delayLinkGroups, 16);
    s["deviceId"] = deviceIdText(image.deviceId);
    s["deviceModel"] = terminatedText(image.deviceModel, sizeof image.deviceModel);
    s["deviceNo"] = terminatedText(image.deviceNo, sizeof image.deviceNo);
    s["deviceDate"] = terminatedText(image.deviceDate, sizeof image.deviceDate);
    s["deviceVersion"] = terminatedText(image.deviceVersion, sizeof image.deviceVersion);
    s["softwareVersion"] = terminatedText(image.softwareVersion, sizeof image.softwareVersion);
    s["inputSource"] = int(image.inputSource);
    s["outChDisplaySet"] = int(image.outChDisplaySet);
    s["inChDisplaySet"] = int(image.inChDisplaySet);

    QJsonArray outs;
    // The count comes from the image and may be any byte value, so it is held to the size of the
    // record array before it serves as an index.
    for (int c = 0; c < qMin(int(image.outChannelCount), AppVarLimits::MaxOutputs); ++c) {
        const OutChannelRecord &rec = image.out[c];
        QJsonObject o;
        o["eq"] = bandsToJson(rec.bands, AppVarLimits::OutputBands);
        // Keys starting with g belong to the high-pass side and those starting with d to the
        // low-pass side; the endings _pl and _xl mark frequency and slope.
        QJsonObject cut;
        cut["gq"] = int(rec.hpType);
        cut["gq_pl"] = int(rec.hpFreq);
        cut["gq_xl"] = int(rec.hpSlope);
        cut["dq"] = int(rec.lpType);
        cut["dq_pl"] = int(rec.lpFreq);
        cut["dq_xl"] = int(rec.lpSlope);
        o["cut"] = cut;
        o["mixer_switch"] = bits(rec.mixerSwitches, 32);
        QJsonArray volumes;
        for (quint8 v : rec.mixerVolumes)
            volumes.append(int(v));
        o["mixer_volume"] = volumes;
        commonToJson(rec, o);
        outs.append(o);
    }
    s["channels"] = outs;

    // An image without inputs still gets the key, with an empty array, since Checker demands it.
    QJsonArray ins;
    for (int c = 0; c < qMin(int(image.inChannelCount), AppVarLimits::MaxInputs); ++c) {
        QJsonObject o;
        o["eq"] = bandsToJson(image.in[c].bands, AppVarLimits::InputBands);
        commonToJson(image.in[c], o);
        ins.append(o);
    }
    s["inChannels"] = ins;
    return s;
}

// A crossover frequency as the device may be sent it: a file's value outside
// the device's range is brought into it, and told.
static quint16 crossoverFrom(const QJsonValue &v, int channel, bool highPass,
                             QVector<CrossoverChange> *changes)
{
    // The number is cut to 16 bits first and then brought into range. After sceneJsonProblem it
    // already lies within 0 to 65535, so the cut changes nothing and stored is the number in the
    // file.
    const int stored = int(quint16(integer(v)));
    const int freq = qBound(AppVarLimits::MinCrossover, stored, AppVarLimits::MaxCrossover);
    if (freq != stored) {
        qCDebug(lcScene) << "jsonToAppVar"
                         << "channel" << channel << (highPass ? "high-pass" : "low-pass") << stored
                         << "Hz taken as" << freq;
        // Without a list the change is made all the same, but appears in the log alone.
        if (changes)
            changes->append({channel, highPass, stored, freq});
    }
    return quint16(freq);
}

// Reports no errors: a missing or mistyped number reads as 0 and a missing text as empty, so
// callers that need a sound scene run sceneJsonProblem first. Both pointers may be null; present
// then offers no earlier names, and changes collects nothing.
AppVar jsonToAppVar(const QJsonObject &s, const AppVar *present, QVector<CrossoverChange> *changes)
{
    AppVar image;
    // What is not assigned below stays 0, including the records of channels the file does not
    // have. wordsFrom and bandsFrom count on this, as they skip what their arrays do not reach.
    std::memset(&image, 0, sizeof image);
    image.currentSoundEffect = quint8(integer(s["currentSoundEffect"]));
    // sceneJsonProblem holds the level within ValueMask, so in a checked scene the flag bit comes
    // from isMasterLevel alone.
    image.masterLevelWord = quint16(integer(s["masterLevel"]));
    if (s["isMasterLevel"].toBool())
        image.masterLevelWord |= LevelWord::FlagBit;
    // The EQ-through flags come out as 0 here; a one-scene load puts the device's own back
    // afterwards.
    image.flags = s["isHiLevel"].toBool() ? AppVarFlags::HiLevelMixed : 0;
    image.hiLevelVolume = quint8(integer(s["hiLevelVolume"]));
    image.subwooferWord = quint16(bitsFrom(s["subWooferValues"], 16));
    wordsFrom(s["linkGroups"], image.linkGroups, 16);
    image.bridgeWord = quint16(bitsFrom(s["bridges"], 8));
    qCDebug(lcScene) << "jsonToAppVar"
                     << "BridgeLink: " << image.bridgeWord;
    image.bridgeSupports = quint8(bitsFrom(s["bridgeSupports"], 16) & 0xFF);
    wordsFrom(s["delayLinkGroups"], image.delayLinkGroups, 16);
    parseDeviceId(s["deviceId"].toString(), image.deviceId);
    storeText(image.deviceModel, sizeof image.deviceModel, 19, s["deviceModel"].toString());
    storeText(image.deviceNo, sizeof image.deviceNo, 19, s["deviceNo"].toString());
    storeText(image.deviceDate, sizeof image.deviceDate, 19, s["deviceDate"].toString());
    storeText(image.deviceVersion, sizeof image.deviceVersion, 29, s["deviceVersion"].toString());
    storeText(image.softwareVersion, sizeof image.softwareVersion, 29,
              s["softwareVersion"].toString());
    image.inputSource = quint8(integer(s["inputSource"]));
    image.outChDisplaySet = quint16(integer(s["outChDisplaySet"]));
    image.inChDisplaySet = quint16(integer(s["inChDisplaySet"]));
    storeText(image.name, AppVarLimits::SceneNameSize, AppVarLimits::SceneNameText,
              s["name"].toString(), present ? present->name : nullptr);

    const QJsonArray outs = s["channels"].toArray();
    // Channels past the size of the record array are dropped, and the count stored next is what
    // was really converted.
    const int outCount = qMin(outs.size(), AppVarLimits::MaxOutputs);
    image.outChannelCount = quint8(outCount);
    for (int c = 0; c < outCount; ++c) {
        const QJsonObject o = outs[c].toObject();
        OutChannelRecord &rec = image.out[c];
        bandsFrom(o["eq"], rec.bands, AppVarLimits::OutputBands);
        const QJsonObject cut = o["cut"].toObject();
        rec.hpType = quint8(integer(cut["gq"]));
        // High-pass comes before low-pass, channel by channel, and the lines of the user's notice
        // appear in that order.
        rec.hpFreq = crossoverFrom(cut["gq_pl"], c, true, changes);
        rec.hpSlope = quint8(integer(cut["gq_xl"]));
        rec.lpType = quint8(integer(cut["dq"]));
        rec.lpFreq = crossoverFrom(cut["dq_pl"], c, false, changes);
        rec.lpSlope = quint8(integer(cut["dq_xl"]));
        rec.mixerSwitches = bitsFrom(o["mixer_switch"], 32);
        const QJsonArray volumes = o["mixer_volume"].toArray();
        for (int i = 0; i < qMin(volumes.size(), AppVarLimits::MixerInputs); ++i)
            rec.mixerVolumes[i] = quint8(integer(volumes[i]));
        commonFrom(o, rec, present ? &present->out[c] : nullptr);
    }

    const QJsonArray ins = s["inChannels"].toArray();
    const int inCount = qMin(ins.size(), AppVarLimits::MaxInputs);
    image.inChannelCount = quint8(inCount);
    // A checked scene gets here just when limits.inputs is 0, since the check wants exactly that
    // many inputs. The count stays 0 although sixteen records are filled.
    if (inCount == 0) {
        // Files without inputs get default input records, named as channels.
        for (int c = 0; c < 16; ++c) {
            InChannelRecord &rec = image.in[c];
            for (int b = 0; b < AppVarLimits::InputBands; ++b)
                rec.bands[b] = {0, quint16(InputBandCentres[b]), 150, 432};
            // One byte less than the width is allowed, so these default names end in a zero byte,
            // unlike names from a file, which may fill the field.
            storeText(rec.name, AppVarLimits::ChannelNameSize, AppVarLimits::ChannelNameSize - 1,
                      fieldText(chnNames[c], AppVarLimits::SceneNameSize));
        }
    }
    for (int c = 0; c < inCount; ++c) {
        const QJsonObject o = ins[c].toObject();
        bandsFrom(o["eq"], image.in[c].bands, AppVarLimits::InputBands);
        commonFrom(o, image.in[c], present ? &present->in[c] : nullptr);
    }
    return image;
}

// An empty result means the scene may be converted. Otherwise it names the first problem, in a
// form meant for the log; loadSceneFile shows the user a general message instead.
QString sceneJsonProblem(const QJsonObject &s, const SceneLimits &limits)
{
    Checker check(limits);
    check.scene(s);
    return check.problem;
}

// The shape of prefs tells the kinds of file apart on loading: an object for one scene, an array
// for all six. QSaveFile writes to a temporary file and replaces the target in commit(), so a
// failed save leaves an existing file as it was.
bool writeSceneFile(const QString &fileName, const QJsonValue &prefs)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        qCDebug(lcScene) << "Failed to open file for writing:" << file.errorString();
        return false;
    }
    QJsonObject root;
    root["prefs"] = prefs;
    // The model is that of the live image, even when the scenes come from elsewhere; modelMatches
    // compares a file with the same field.
    root["ProductModel"] = productModelText(liveAppVar.deviceModel);
    const QByteArray json = QJsonDocument(root).toJson(QJsonDocument::Indented);
    // A short write skips commit(), so a partial file never takes the target's place. The error
    // text is logged before the writing is cancelled.
    if (file.write(json) != json.size() || !file.commit()) {
        qCDebug(lcScene) << "Failed to write file:" << fileName << file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

// Stores the scene as a bare object under prefs, the form loadSinglePrefFromFile takes and
// loadPrefsFromFile refuses.
bool saveSingleSceneFile(const QString &fileName, const AppVar &image)
{
    return writeSceneFile(fileName, appVarToJson(image));
}

// Writes the images as they are held in memory, scene 1 first, without asking the device for them.
bool DSPCommunicator::savePrefsToFile(QString fileName)
{
    QJsonArray scenes;
    for (int p = 1; p <= MaxScenes; ++p)
        scenes.append(appVarToJson(images[p]));
    if (!writeSceneFile(fileName, scenes))
        return false;
    qCDebug(lcScene) << "DSPCommunicator::savePrefsToFile"
                     << "save successful:" << fileName;
    return true;
}

// One line per change: the channel (in a six-scene file, the scene too), the
// side, the frequency the file held and the one the image takes.
static QStringList changeLines(const QVector<CrossoverChange> &changes, int scene)
{
    // A scene of 0 leaves the scene out, as for a one-scene file. Channels are counted from 0 in
    // the change and from 1 in the text: channel 2 of scene 3 is shown as "场景3 CH3".
    QStringList lines;
    for (const CrossoverChange &c : changes) {
        QString channel = QStringLiteral("CH%1").arg(c.channel + 1);
        if (scene > 0)
            channel = DSPCommunicator::tr("场景%1").arg(scene) + QLatin1Char(' ') + channel;
        const QString side
                = c.highPass ? DSPCommunicator::tr("高通滤波") : DSPCommunicator::tr("低通滤波");
        // The arg() with two texts fills %1 and %2 in one pass, and the next two fill the lowest
        // numbers left, %3 and then %4. A translation has to keep all four.
        lines << DSPCommunicator::tr("%1 %2：文件中为%3Hz,现为%4Hz")
                         .arg(channel, side)
                         .arg(c.held)
                         .arg(c.taken);
    }
    return lines;
}

// Emits one signal for the whole load, or none if nothing was changed. The list is taken by value
// because it is shortened and given a heading here.
void DSPCommunicator::tellChanges(QStringList lines)
{
    if (lines.isEmpty())
        return;
    if (lines.size() > MaxNoticeLines) {
        // The last line allowed is given up for the remainder: of 15 changes, 11 are listed and
        // the twelfth line says 4 more. Exactly 12 changes are all listed.
        const int more = lines.size() - (MaxNoticeLines - 1);
        lines.erase(lines.begin() + MaxNoticeLines - 1, lines.end());
        lines << tr("……另有%1处").arg(more);
    }
    // Added after the shortening, so the heading does not count towards MaxNoticeLines.
    lines.prepend(tr("场景文件中有超出%1~%2Hz的分频频率,已调整到范围内：")
                          .arg(AppVarLimits::MinCrossover)
                          .arg(AppVarLimits::MaxCrossover));
    emit sceneFileAdjusted(lines.join(QLatin1Char('\n')));
}

// Expects prefs to be the array of six scenes; success replaces images 1 to 6 and their names.
bool DSPCommunicator::loadPrefsFromFile(QString fileName)
{
    return loadSceneFile(fileName, true);
}

// Expects prefs to be a single scene object, which becomes the live scene.
bool DSPCommunicator::loadSinglePrefFromFile(QString fileName)
{
    return loadSceneFile(fileName, false);
}

// Everything is checked before anything is changed or sent.
bool DSPCommunicator::loadSceneFile(const QString &fileName, bool wholeDevice)
{
    // Each refusal below emits sceneFileRejected once, with a text for the user, and returns
    // false; the details go to the log. Past sceneFileAccepted nothing is refused any more.
    const char *who = wholeDevice ? "DSPCommunicator::loadPrefsFromFile"
                                  : "DSPCommunicator::loadSinglePrefFromFile";
    if (refuseWhileBusy(who)) {
        emit sceneFileRejected(tr("数据传输进行中,请稍后再试！"));
        return false;
    }
    const QString badFile = tr("场景文件已损坏或格式错误,加载失败！");
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcScene) << who << "cannot read:" << fileName << file.errorString();
        emit sceneFileRejected(tr("无法读取场景文件,加载失败！"));
        return false;
    }
    // A file far larger than any scene file is refused unread: parsing it
    // would hold the window for seconds.  The read stops one byte past the
    // size, so a file that grows meanwhile is not read on without end.
    const qint64 size = file.size();
    // An empty file gets past this test and is refused as JSON further down.
    if (size > MaxSceneFileBytes) {
        qCDebug(lcScene) << who << "file too large:" << fileName << size;
        emit sceneFileRejected(badFile);
        return false;
    }
    const QByteArray bytes = file.read(size + 1);
    file.close();
    // For a size of 5000 the read asks for 5001 bytes; getting them all shows that the file has
    // grown since.
    if (bytes.size() > size) {
        qCDebug(lcScene) << who << "file grew while it was read:" << fileName;
        emit sceneFileRejected(badFile);
        return false;
    }

    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        qCDebug(lcScene) << "Failed to parse JSON:" << error.errorString();
        emit sceneFileRejected(badFile);
        return false;
    }
    if (!doc.isObject()) {
        qCDebug(lcScene) << "JSON document is not an object";
        emit sceneFileRejected(badFile);
        return false;
    }
    const QJsonObject root = doc.object();
    const QJsonValue model = root.value(QLatin1String("ProductModel"));
    if (!model.isString()) {
        qCDebug(lcScene) << who << "no ProductModel text";
        emit sceneFileRejected(badFile);
        return false;
    }
    // Tested before the scenes, so that a file for another model gets its own message and is not
    // called damaged because its channel counts differ.
    if (!modelMatches(model.toString())) {
        qCDebug(lcScene) << "JSON document is not the same model";
        emit sceneFileRejected(tr("场景文件型号错误,加载失败！"));
        return false;
    }

    const QJsonValue prefs = root.value(QLatin1String("prefs"));
    // Left empty for any wrong form of prefs, including an array where one scene is expected; the
    // line that sets up problem turns that into a refusal.
    QVector<QJsonObject> scenes;
    if (wholeDevice && prefs.isArray()) {
        for (const QJsonValue &v : prefs.toArray())
            scenes.append(v.toObject());
        // toObject() makes an empty object of anything else, so the elements themselves are tested
        // here, and a single wrong one discards the whole list.
        const QJsonArray a = prefs.toArray();
        // The tool writes all six device scenes.
        if (a.size() != MaxScenes
            || std::any_of(a.begin(), a.end(), [](const QJsonValue &v) { return !v.isObject(); }))
            scenes.clear();
    } else if (!wholeDevice && prefs.isObject()) {
        scenes.append(prefs.toObject());
    }
    // The limits describe the connected device, so a file of the right model still fails if its
    // channel counts or an output delay do not fit.
    const SceneLimits limits{int(outChnCount), int(inChnCount), delaySampleLimit()};
    QString problem = scenes.isEmpty() ? QStringLiteral("prefs: missing or wrong form") : QString();
    // Stops at the first bad scene. The index in the logged path starts at 0: "prefs[2]." is the
    // third scene.
    for (int k = 0; k < scenes.size() && problem.isEmpty(); ++k) {
        problem = sceneJsonProblem(scenes[k], limits);
        if (!problem.isEmpty() && wholeDevice)
            problem = QStringLiteral("prefs[%1].%2").arg(k).arg(problem);
    }
    if (!problem.isEmpty()) {
        qCDebug(lcScene) << who << "bad scene file:" << problem;
        emit sceneFileRejected(badFile);
        return false;
    }

    // Emitted after the last check and before the first change to the images.
    emit sceneFileAccepted(wholeDevice);
    if (!wholeDevice) {
        // The connected device's own data (counts, identity, thresholds) is
        // not a scene's; the file brings only its software version.
        QVector<CrossoverChange> changes;
        // The live image serves as present, so names that read as the device's own keep the form
        // it has.
        const AppVar loaded = jsonToAppVar(scenes[0], &liveAppVar, &changes);
        constexpr size_t deviceStart = offsetof(AppVar, outChannelCount);
        constexpr size_t versionStart = offsetof(AppVar, softwareVersion);
        AppVar merged = liveAppVar;
        // Bytes before outChannelCount come from the file, and those from there on stay the
        // device's. Moving a field of AppVar across that member therefore changes whose value
        // survives. softwareVersion lies in the device's part, as the assertion below confirms,
        // and so needs its own copy.
        std::memcpy(&merged, &loaded, deviceStart);
        std::memcpy(merged.softwareVersion, loaded.softwareVersion, sizeof merged.softwareVersion);
        // Nor does it carry the EQ-through flags: the device keeps running as it does.
        constexpr quint8 through = AppVarFlags::OutputEqThrough | AppVarFlags::InputEqThrough;
        // loaded.flags holds HiLevelMixed at most, so the two EQ-through bits come from the device
        // alone.
        merged.flags = quint8((loaded.flags & ~through) | (liveAppVar.flags & through));
        static_assert(versionStart > deviceStart, "AppVar layout");
        liveAppVar = merged;
        // Both branches finish their images and set lastPreset and multiTransfer before the call:
        // 0 with startUpload(0) for the live scene, MaxScenes with startUpload(1) for the six.
        lastPreset = 0;
        multiTransfer = true;
        startUpload(0);
        initDone = true;
        emit initUsbReady();
        tellChanges(changeLines(changes, 0));
        return true;
    }
    // Gathers the lines of all six scenes, so the user gets one notice and the line limit applies
    // to the whole file.
    QStringList changed;
    for (int k = 0; k < scenes.size(); ++k) {
        // The device's names of its scenes are the table's, whether or not
        // its scenes were read.
        AppVar present = images[k + 1];
        std::memcpy(present.name, sceneNames[k + 1], AppVarLimits::SceneNameSize);
        QVector<CrossoverChange> changes;
        // present is a separate copy, so overwriting the image does not disturb the names being
        // compared. The file's image is taken whole here, counts and device texts included, unlike
        // in the one-scene branch.
        images[k + 1] = jsonToAppVar(scenes[k], &present, &changes);
        changed << changeLines(changes, k + 1);
        // Keeps the name table in step with the images before sceneNameUpadted is emitted.
        std::memcpy(sceneNames[k + 1], images[k + 1].name, AppVarLimits::SceneNameSize);
    }
    lastPreset = MaxScenes;
    multiTransfer = true;
    startUpload(1);
    emit sceneNameUpadted();
    tellChanges(changed);
    return true;
}
