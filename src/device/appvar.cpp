#include "appvar.h"
#include "logging.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <QByteArray>
#include <QDebug>
#include <QTextBoundaryFinder>
#include <QTextCodec>

AppVar liveAppVar{};

char sceneNames[AppVarLimits::SceneCount][AppVarLimits::SceneNameSize] = {
        "SCENE1", "SCENE2", "SCENE3", "SCENE4", "SCENE5", "SCENE6", "SCENE7",
};

char chnNames[16][AppVarLimits::SceneNameSize] = {
        "CH1", "CH2",  "CH3",  "CH4",  "CH5",  "CH6",  "CH7",  "CH8",
        "CH9", "CH10", "CH11", "CH12", "CH13", "CH14", "CH15", "CH16",
};

const double IsoThirdOctaveCentres[AppVarLimits::OutputBands] = {
        20,   25,   32,   40,   50,   63,    80,    100,   125,   160,  200,
        250,  315,  400,  500,  630,  800,   1000,  1250,  1600,  2000, 2500,
        3150, 4000, 5000, 6300, 8000, 10000, 12500, 16000, 20000,
};

const double InputBandCentres[AppVarLimits::InputBands] = {
        20, 80, 160, 315, 630, 1250, 2500, 5000, 10000, 20000,
};

namespace {
// The nearest whole number to v within [lo, hi]; NaN gives `nan`.
int roundedCode(double v, int lo, int hi, int nan)
{
    if (std::isnan(v))
        return nan;
    return int(std::lround(std::clamp(v, double(lo), double(hi))));
}
} // namespace

quint16 freqToCode(double hz)
{
    if (std::isnan(hz))
        return 0;
    return quint16(std::clamp(hz, 0.0, 65535.0));
}

qint16 gainToCode(double dB)
{
    return qint16(roundedCode(150.0 - 10.0 * dB, -32768, 32767, 150));
}

double codeToGain(int code)
{
    return (150 - code) / 10.0;
}

quint16 qToCode(double q)
{
    return quint16(roundedCode(100.0 * q, 0, 65535, 0));
}

double codeToQ(int code)
{
    return code / 100.0;
}

quint8 kindToCode(int kind, bool bypass)
{
    return quint8((kind & 0x7F) | (bypass ? 0x80 : 0));
}

quint16 levelToCode(double dB)
{
    return quint16(roundedCode(-10.0 * dB, 0, LevelWord::ValueMask, 0));
}

double codeToLevel(int word)
{
    return (word & LevelWord::ValueMask) / -10.0 + 0.0;
}

quint16 withLevel(int word, double dB)
{
    return quint16((word & LevelWord::FlagBit) | levelToCode(dB));
}

quint16 withFlag(int word, bool on)
{
    return quint16((word & LevelWord::ValueMask) | (on ? LevelWord::FlagBit : 0));
}

OutChannelRecord *outChannel(AppVar &image, int channel)
{
    if (channel < 0 || channel >= AppVarLimits::MaxOutputs) {
        qCDebug(lcUsb) << "outChannel"
                       << "error!!!!" << channel;
        return nullptr;
    }
    return &image.out[channel];
}

const OutChannelRecord *outChannel(const AppVar &image, int channel)
{
    return outChannel(const_cast<AppVar &>(image), channel);
}

InChannelRecord *inChannel(AppVar &image, int channel)
{
    if (channel < 0 || channel >= AppVarLimits::MaxInputs) {
        qCDebug(lcUsb) << "inChannel"
                       << "error!!!!" << channel;
        return nullptr;
    }
    return &image.in[channel];
}

const InChannelRecord *inChannel(const AppVar &image, int channel)
{
    return inChannel(const_cast<AppVar &>(image), channel);
}

namespace {
int cutBands(EqBandRecord *bands, int count)
{
    int cut = 0;
    for (int b = 0; b < count; ++b) {
        const qint16 gain
                = qint16(qBound(SentGain::MinCode, int(bands[b].gain), SentGain::MaxCode));
        cut += gain != bands[b].gain ? 1 : 0;
        bands[b].gain = gain;
    }
    return cut;
}

// The word with its delay cut to `limit`; `cut` counts a change.
quint16 cutDelay(quint16 word, int limit, int &cut)
{
    if ((word & LevelWord::ValueMask) <= limit)
        return word;
    ++cut;
    return quint16((word & LevelWord::FlagBit) | qMax(limit, 0));
}
} // namespace

int cutToSendable(AppVar &image, int outputs, int inputs, int delayLimit)
{
    int cut = 0;
    for (int c = 0; c < qBound(0, outputs, int(AppVarLimits::MaxOutputs)); ++c) {
        cut += cutBands(image.out[c].bands, AppVarLimits::OutputBands);
        image.out[c].phaseDelayWord = cutDelay(image.out[c].phaseDelayWord, delayLimit, cut);
    }
    for (int c = 0; c < qBound(0, inputs, int(AppVarLimits::MaxInputs)); ++c)
        cut += cutBands(image.in[c].bands, AppVarLimits::InputBands);
    return cut;
}

namespace {
void setDefaultBands(EqBandRecord *bands, int count, const double *centres)
{
    for (int b = 0; b < count; ++b) {
        bands[b].kind = 0;
        bands[b].freq = quint16(centres[b]);
        bands[b].gain = 150;
        bands[b].q = 432;
    }
}

void setDefaultName(char *field, int c)
{
    const QByteArray name = QByteArray("CH") + QByteArray::number(c + 1);
    std::memset(field, 0, AppVarLimits::ChannelNameSize);
    std::memcpy(field, name.constData(),
                size_t(qMin(name.size(), AppVarLimits::ChannelNameSize - 1)));
}
} // namespace

bool applyChannelDefaults(AppVar &image, int outCount, int inCount)
{
    if (outCount < 0 || outCount > AppVarLimits::MaxOutputs || inCount < 0
        || inCount > AppVarLimits::MaxInputs) {
        qCDebug(lcUsb) << "applyChannelDefaults"
                       << "error!!!!" << outCount << inCount;
        return false;
    }
    image.outChannelCount = quint8(outCount);
    image.inChannelCount = quint8(inCount);
    for (int c = 0; c < outCount; ++c) {
        OutChannelRecord &rec = image.out[c];
        setDefaultBands(rec.bands, AppVarLimits::OutputBands, IsoThirdOctaveCentres);
        rec.phaseDelayWord = 0x4000;
        setDefaultName(rec.name, c);
    }
    for (int c = 0; c < inCount; ++c) {
        InChannelRecord &rec = image.in[c];
        setDefaultBands(rec.bands, AppVarLimits::InputBands, InputBandCentres);
        rec.phaseDelayWord = 0x4000;
        setDefaultName(rec.name, c);
    }
    return true;
}

QByteArray fieldBytes(const char *field, int width)
{
    return QByteArray(field, int(qstrnlen(field, uint(width))));
}

namespace {
// Invisible, and a leading one is dropped by Qt's JSON reader, so a name
// with it would not come back from a scene file.
constexpr ushort ByteOrderMark = 0xFEFF;
} // namespace

QString storableName(const QString &text)
{
    QString name;
    name.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            name += c;
            name += text.at(++i);
        } else if (!c.isSurrogate() && c.category() != QChar::Other_Control
                   && c.unicode() != ByteOrderMark) {
            name += c;
        }
    }
    return name;
}

namespace {
constexpr ushort ZeroWidthJoiner = 0x200D;
constexpr int Utf8Mib = 106; // IANA's number for UTF-8, by which Qt finds its codec
} // namespace

int nameCut(const QString &name, int from, int to, const std::function<bool(int)> &fits)
{
    const auto joinerBefore
            = [&name](int end) { return end > 0 && name.at(end - 1).unicode() == ZeroWidthJoiner; };
    const bool ending = to == name.size();
    if (ending) {
        while (joinerBefore(to))
            --to;
        if (to <= from)
            return to;
    }
    // A visible character is never cut: a base letter without its accent, a
    // flag without its second letter or a family without a member would be
    // another character.  Qt's finder also gives a boundary inside a
    // surrogate pair after some scripts' letters (Thai, Devanagari, ...).
    const QString text = ending ? name.left(to) : name;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    clusters.setPosition(from);
    int cut = from;
    for (int end = clusters.toNextBoundary(); end > cut && end <= to;
         end = clusters.toNextBoundary()) {
        if (end < text.size() && text.at(end - 1).isHighSurrogate()
            && text.at(end).isLowSurrogate())
            continue;
        if (!fits(end))
            break;
        cut = end;
    }
    while (cut > (ending ? 0 : from) && joinerBefore(cut))
        --cut;
    return cut;
}

namespace {
QString withoutMarks(QString text)
{
    return text.remove(QChar(ByteOrderMark));
}

// The text of exactly these bytes, when they are UTF-8.
bool utf8Text(const QByteArray &bytes, QString *text)
{
    // Taken as a header, a leading U+FEFF would be dropped from the text.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    *text = QTextCodec::codecForMib(Utf8Mib)->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

// Whether stored bytes read as `text`: it holds no zero (the field would end
// there) and no surrogate without its partner (no bytes read as one).
bool readable(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isNull())
            return false;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

bool holdsControl(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

// The forms a name is stored in.
enum class NameForm { Utf8, Latin1 };

// Whether a field of exactly `bytes` reads back (refitField's, as every
// view and the device's read-back take it) as those bytes.
bool readsBack(const QByteArray &bytes)
{
    return refitField(bytes.constData(), bytes.size(), bytes.size()) == bytes;
}

// `name`'s bytes in `form`: Latin-1 while every character is Latin-1 and
// those bytes read back as stored, even where they read as UTF-8; else (a
// U+FEFF or a last joiner they would read as is left out) UTF-8.
QByteArray formBytes(const QString &name, NameForm form)
{
    if (form == NameForm::Latin1
        && std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() <= 0xFF; })) {
        const QByteArray latin1 = name.toLatin1();
        if (readsBack(latin1))
            return latin1;
    }
    return name.toUtf8();
}

// A field of `width` bytes holding the longest start of `name`, cut at whole
// visible characters, whose bytes (by `bytesOf`) it holds.
QByteArray cutField(const QString &name, int width,
                    const std::function<QByteArray(const QString &)> &bytesOf)
{
    QByteArray field(qMax(width, 0), '\0');
    const auto fits = [&](int end) { return bytesOf(name.left(end)).size() <= field.size(); };
    // A start may take more bytes than the whole name (Latin-1 letters that
    // read back only whole): the whole is asked first.
    const bool whole = fits(name.size());
    const int cut = nameCut(name, 0, name.size(), [&](int end) { return whole || fits(end); });
    const QByteArray bytes = bytesOf(name.left(cut));
    field.replace(0, bytes.size(), bytes);
    return field;
}

// `name` in a field of `width` bytes in that form, cut where it does not fit.
QByteArray formCut(const QString &name, int width, NameForm form)
{
    return cutField(name, width, [form](const QString &start) { return formBytes(start, form); });
}

// Where stored Latin-1 letters are cut and their start's bytes would read
// anew (as UTF-8): the letters as shown, each start in the bytes that read
// as it, its Latin-1 ones where they do.
QByteArray shownCut(const QString &letters, int width)
{
    return cutField(letters, width, [](const QString &start) {
        const QByteArray latin1 = start.toLatin1();
        return fieldText(latin1.constData(), latin1.size()) == start ? latin1 : start.toUtf8();
    });
}

// The one decision of a name's form, taken from the bytes a field shows
// when it opens (refitField's of `origin`): Latin-1 where those are an
// earlier version's name (not UTF-8), else, and for a name from nowhere,
// UTF-8.  Every edit of the field keeps it.
NameForm openedForm(const QByteArray &origin, int width)
{
    const QByteArray field = refitField(origin.constData(), origin.size(), width);
    const QByteArray shown = fieldBytes(field.constData(), field.size());
    QString text;
    return !shown.isEmpty() && !utf8Text(shown, &text) ? NameForm::Latin1 : NameForm::Utf8;
}

// What nameField takes of a name: a text no bytes read as (a zero, a lone
// surrogate) as typed; no U+FEFF.
QString storedText(const QString &name)
{
    return readable(name) ? withoutMarks(name) : storableName(name);
}

// A text that is an earlier version's Latin-1 reading: not plain ASCII
// (whose bytes are the same in UTF-8) and read back from its Latin-1 bytes.
bool latin1Reading(const QString &text)
{
    const QByteArray latin1 = text.toLatin1();
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0x7F; })
            && fieldText(latin1.constData(), latin1.size()) == text;
}
} // namespace

QByteArray utf8Field(const QString &text, int width)
{
    return formCut(storableName(text), width, NameForm::Utf8);
}

QString fieldText(const char *field, int width)
{
    const QByteArray bytes = fieldBytes(field, width);
    QString text;
    return utf8Text(bytes, &text) ? text : QString::fromLatin1(bytes);
}

QByteArray nameField(const QString &name, int width, const QByteArray &stored)
{
    const QByteArray origin = fieldBytes(stored.constData(), stored.size());
    if (!origin.isEmpty() && name == fieldText(origin.constData(), origin.size()))
        return refitField(origin.constData(), origin.size(), width);
    return formCut(storedText(name), width, openedForm(origin, width));
}

bool nameFits(const QString &name, int width, const QByteArray &stored)
{
    const QByteArray origin = fieldBytes(stored.constData(), stored.size());
    return formBytes(storedText(name), openedForm(origin, width)).size() <= width;
}

QString nameFitting(const QString &name, int width, const QByteArray &stored)
{
    const QByteArray field = nameField(name, width, stored);
    return fieldText(field.constData(), field.size());
}

QByteArray fileNameField(const QString &text, int width, const QByteArray &present)
{
    const QByteArray field = fieldBytes(present.constData(), present.size());
    if (!field.isEmpty() && text == fieldText(field.constData(), field.size()))
        return nameField(text, width, field);
    // Where UTF-8 would not hold it as it reads, the text stands for the
    // Latin-1 bytes it reads from.
    const bool earlierLatin1
            = latin1Reading(text) && (holdsControl(text) || text.toUtf8().size() > width);
    return nameField(text, width, earlierLatin1 ? text.toLatin1() : QByteArray());
}

QByteArray refitField(const char *field, int size, int width)
{
    const QByteArray bytes = fieldBytes(field, size);
    QString text;
    if (utf8Text(bytes, &text))
        return formCut(withoutMarks(text), width, NameForm::Utf8);
    text = QString::fromLatin1(bytes);
    const QByteArray kept = bytes.left(qMax(width, 0));
    if (fieldText(kept.constData(), kept.size()) == text.left(kept.size()))
        return kept.leftJustified(width, '\0');
    return shownCut(text, width);
}

QByteArray channelNameField(const QString &name)
{
    return nameField(name, AppVarLimits::ChannelNameSize, QByteArray());
}

QByteArray sceneNameField(const QString &name, const QByteArray &stored)
{
    QByteArray field = nameField(name, AppVarLimits::SceneNameText, stored);
    return field.append('\0');
}

QString terminatedText(const char *field, int width)
{
    const QByteArray cut = refitField(field, width, width - 1);
    return fieldText(cut.constData(), cut.size());
}
