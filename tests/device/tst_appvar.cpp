#include "appvar.h"
#include "groupsrecord.h"
#include "modelflags.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <QtTest>

namespace {
// `stored` read as Latin-1, the letter at `at` deleted (`typed` empty) or
// `typed` put there.
QString latin1Edit(const QByteArray &stored, int at, const QString &typed)
{
    QString name = QString::fromLatin1(stored);
    return typed.isEmpty() ? name.remove(at, 1) : name.insert(at, typed);
}

// `stored` as the device's field of a name of `width` bytes holds it: a
// scene name's with its terminator.
QByteArray deviceField(const QByteArray &stored, int width)
{
    const int size = width == AppVarLimits::SceneNameText ? AppVarLimits::SceneNameSize : width;
    return stored.leftJustified(size, '\0');
}
} // namespace

class TestAppVar : public QObject
{
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void defaults();
    void defaultsRefuseOversizedCounts();
    void codes_data();
    void codes();
    void kindAndWordCodes();
    void globals();
    void channelIndexChecked();
    void models_data();
    void models();
    void modelLookups();
    void groupsRecordDeviceForm();
    void nameFields_data();
    void nameFields();
    void storedNames_data();
    void storedNames();
    void namesStoredAgain_data();
    void namesStoredAgain();
    void editedNamesKeepTheirForm_data();
    void editedNamesKeepTheirForm();
    void editsStoreOnlyTheEdit_data();
    void editsStoreOnlyTheEdit();
    void fileNamesOverPresentNames_data();
    void fileNamesOverPresentNames();
    void anyStoredBytesStoreBack_data();
    void anyStoredBytesStoreBack();
    void editsReadBackAsStored_data();
    void editsReadBackAsStored();
};

// Writes a marker through a named field and checks where it lands in the bytes.
void TestAppVar::layout_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("field");

    enum Field { Name, Master, Flags, HiVol, Sub, Links, Bridge, Delay, Src, BrSup, OutDisp, InDisp,
                 Out2Band3Freq, Out2HpType, Out2HpFreq, Out2LpSlope, Out2Mixer, Out2Level,
                 Out2Delay, Out2MixVol24, Out2Name, In5Band10Q, In5Level, In5Name, OutCount,
                 InCount, DevId, DevModel, DevNo, DevDate, DevVersion, SwVersion, Thres3 };
    auto row = [](const char *n, int off, int w, Field f) { QTest::newRow(n) << off << w << int(f); };
    row("name", 1, 20, Name);
    row("master level word", 21, 2, Master);
    row("flag byte", 23, 1, Flags);
    row("hiLevelVolume", 24, 1, HiVol);
    row("subwoofer word", 25, 2, Sub);
    row("linkGroups[15]", 27 + 30, 2, Links);
    row("bridge word", 59, 2, Bridge);
    row("delayLinkGroups[15]", 61 + 30, 2, Delay);
    row("inputSource", 93, 1, Src);
    row("bridgeSupports", 94, 1, BrSup);
    row("outChDisplaySet", 95, 2, OutDisp);
    row("inChDisplaySet", 97, 2, InDisp);
    const int out2 = 128 + 272;
    row("out 2 band 3 frequency", out2 + 2 * 7 + 1, 2, Out2Band3Freq);
    row("out 2 high-pass type", out2 + 217, 1, Out2HpType);
    row("out 2 high-pass frequency", out2 + 218, 2, Out2HpFreq);
    row("out 2 low-pass slope", out2 + 224, 1, Out2LpSlope);
    row("out 2 mixer switches", out2 + 225, 4, Out2Mixer);
    row("out 2 level word", out2 + 229, 2, Out2Level);
    row("out 2 phase and delay word", out2 + 231, 2, Out2Delay);
    row("out 2 mixer volume 24", out2 + 233 + 23, 1, Out2MixVol24);
    row("out 2 name", out2 + 257, 10, Out2Name);
    const int in5 = 4480 + 4 * 128;
    row("in 5 band 10 Q", in5 + 9 * 7 + 5, 2, In5Band10Q);
    row("in 5 level word", in5 + 70, 2, In5Level);
    row("in 5 name", in5 + 74, 10, In5Name);
    row("output count", 7296, 1, OutCount);
    row("input count", 7297, 1, InCount);
    row("device id", 7298, 2, DevId);
    row("deviceModel", 7300, 20, DevModel);
    row("deviceNo", 7320, 20, DevNo);
    row("deviceDate", 7340, 20, DevDate);
    row("deviceVersion", 7360, 30, DevVersion);
    row("softwareVersion", 7390, 30, SwVersion);
    row("threshold 3", 7428, 4, Thres3);
}

void TestAppVar::layout()
{
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(int, field);

    auto image = std::make_unique<AppVar>();
    std::memset(image.get(), 0, sizeof(AppVar));
    AppVar &a = *image;
    void *target = nullptr;
    switch (field) {
    case 0: target = a.name; break;
    case 1: a.masterLevelWord = 0xFFFF; break;
    case 2: a.flags = 0xFF; break;
    case 3: a.hiLevelVolume = 0xFF; break;
    case 4: a.subwooferWord = 0xFFFF; break;
    case 5: a.linkGroups[15] = 0xFFFF; break;
    case 6: a.bridgeWord = 0xFFFF; break;
    case 7: a.delayLinkGroups[15] = 0xFFFF; break;
    case 8: a.inputSource = 0xFF; break;
    case 9: a.bridgeSupports = 0xFF; break;
    case 10: a.outChDisplaySet = 0xFFFF; break;
    case 11: a.inChDisplaySet = 0xFFFF; break;
    case 12: a.out[1].bands[2].freq = 0xFFFF; break;
    case 13: a.out[1].hpType = 0xFF; break;
    case 14: a.out[1].hpFreq = 0xFFFF; break;
    case 15: a.out[1].lpSlope = 0xFF; break;
    case 16: a.out[1].mixerSwitches = 0xFFFFFFFF; break;
    case 17: a.out[1].levelWord = 0xFFFF; break;
    case 18: a.out[1].phaseDelayWord = 0xFFFF; break;
    case 19: a.out[1].mixerVolumes[23] = 0xFF; break;
    case 20: target = a.out[1].name; break;
    case 21: a.in[4].bands[9].q = 0xFFFF; break;
    case 22: a.in[4].levelWord = 0xFFFF; break;
    case 23: target = a.in[4].name; break;
    case 24: a.outChannelCount = 0xFF; break;
    case 25: a.inChannelCount = 0xFF; break;
    case 26: target = a.deviceId; break;
    case 27: target = a.deviceModel; break;
    case 28: target = a.deviceNo; break;
    case 29: target = a.deviceDate; break;
    case 30: target = a.deviceVersion; break;
    case 31: target = a.softwareVersion; break;
    case 32: a.thresholds[2] = -1; break;
    }
    if (target)
        std::memset(target, 0xFF, size_t(width));

    const auto *bytes = reinterpret_cast<const quint8 *>(image.get());
    int first = -1, count = 0;
    for (int i = 0; i < int(sizeof(AppVar)); ++i) {
        if (bytes[i]) {
            if (first < 0)
                first = i;
            ++count;
        }
    }
    QCOMPARE(first, offset);
    QCOMPARE(count, width);
}

void TestAppVar::defaults()
{
    auto image = std::make_unique<AppVar>();
    std::memset(image.get(), 0, sizeof(AppVar));
    image->hiLevelVolume = 77; // untouched by the defaults
    QVERIFY(applyChannelDefaults(*image, 10, 8));

    QCOMPARE(int(image->outChannelCount), 10);
    QCOMPARE(int(image->inChannelCount), 8);
    QCOMPARE(int(image->hiLevelVolume), 77);
    QCOMPARE(fieldBytes(image->out[9].name, 10), QByteArray("CH10"));
    QCOMPARE(fieldBytes(image->out[0].name, 10), QByteArray("CH1"));
    QCOMPARE(int(image->out[0].phaseDelayWord), 0x4000);
    for (int b = 0; b < 31; ++b) {
        QCOMPARE(int(image->out[4].bands[b].freq), int(IsoThirdOctaveCentres[b]));
        QCOMPARE(int(image->out[4].bands[b].gain), 150);
        QCOMPARE(int(image->out[4].bands[b].q), 432);
        QCOMPARE(int(image->out[4].bands[b].kind), 0);
    }
    const auto *out11 = reinterpret_cast<const char *>(&image->out[10]);
    QCOMPARE(QByteArray(out11, 272), QByteArray(272, '\0'));
    const EqBandRecord &band10 = image->in[7].bands[9];
    QCOMPARE(int(band10.freq), 20000);
    QCOMPARE(int(band10.gain), 150);
    QCOMPARE(int(band10.q), 432);
    QCOMPARE(fieldBytes(image->in[7].name, 10), QByteArray("CH8"));
    QCOMPARE(int(image->in[7].phaseDelayWord), 0x4000);
    const auto *in9 = reinterpret_cast<const char *>(&image->in[8]);
    QCOMPARE(QByteArray(in9, 128), QByteArray(128, '\0'));
}

void TestAppVar::defaultsRefuseOversizedCounts()
{
    auto image = std::make_unique<AppVar>();
    std::memset(image.get(), 0, sizeof(AppVar));
    QVERIFY(!applyChannelDefaults(*image, 17, 4));
    QVERIFY(!applyChannelDefaults(*image, 16, 23));
    QVERIFY(!applyChannelDefaults(*image, -1, 4));
    QCOMPARE(int(image->outChannelCount), 0);
    QVERIFY(applyChannelDefaults(*image, 16, 22));
    QCOMPARE(fieldBytes(image->in[21].name, 10), QByteArray("CH22"));
}

// Every double-to-code conversion of band and level fields, and the value read
// back where the field has one (NaN: nothing to read back).
void TestAppVar::codes_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("back");
    const double none = std::nan("");
    QTest::newRow("gain 0 dB") << "gain" << 0.0 << 150 << 0.0;
    QTest::newRow("gain -3.3 dB") << "gain" << -3.3 << 183 << -3.3;
    QTest::newRow("gain +15 dB") << "gain" << 15.0 << 0 << 15.0;
    QTest::newRow("gain -15 dB") << "gain" << -15.0 << 300 << -15.0;
    QTest::newRow("gain of a drag, shown as 3.2") << "gain" << 3.24 << 118 << 3.2;
    QTest::newRow("gain half step rounds away") << "gain" << -12.35 << 274 << -12.4;
    QTest::newRow("gain NaN is 0 dB") << "gain" << none << 150 << 0.0;
    QTest::newRow("gain beyond the field") << "gain" << 1e300 << -32768 << none;
    QTest::newRow("Q 4.32") << "q" << 4.32 << 432 << 4.32;
    QTest::newRow("Q 0.29 rounds, not 28") << "q" << 0.29 << 29 << 0.29;
    QTest::newRow("Q 1.15 rounds, not 114") << "q" << 1.15 << 115 << 1.15;
    QTest::newRow("Q 16") << "q" << 16.0 << 1600 << 16.0;
    QTest::newRow("Q negative") << "q" << -1.0 << 0 << none;
    QTest::newRow("level 0 dB") << "level" << 0.0 << 0 << 0.0;
    QTest::newRow("level -51.2 dB") << "level" << -51.2 << 512 << -51.2;
    QTest::newRow("level of a slider, shown as -51.2")
            << "level" << -60 * (512 / 600.0 - 1e-9) << 512 << -51.2;
    QTest::newRow("level -60 dB") << "level" << -60.0 << 600 << -60.0;
    QTest::newRow("level above 0 dB") << "level" << 3.0 << 0 << none;
    QTest::newRow("level beyond 15 bits") << "level" << -5000.0 << 0x7FFF << none;
    QTest::newRow("frequency truncated") << "freq" << 99.7 << 99 << none;
    QTest::newRow("frequency 20 kHz") << "freq" << 20000.0 << 20000 << none;
    QTest::newRow("frequency negative") << "freq" << -5.0 << 0 << none;
    QTest::newRow("frequency beyond the field") << "freq" << 1e9 << 65535 << none;
    QTest::newRow("frequency NaN") << "freq" << none << 0 << none;
}

void TestAppVar::codes()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(int, code);
    QFETCH(double, back);
    double read = std::nan("");
    if (field == "gain") {
        QCOMPARE(int(gainToCode(value)), code);
        read = codeToGain(code);
    } else if (field == "q") {
        QCOMPARE(int(qToCode(value)), code);
        read = codeToQ(code);
    } else if (field == "level") {
        QCOMPARE(int(levelToCode(value)), code);
        // the mute bit of the word is no part of the level
        read = codeToLevel(code | LevelWord::FlagBit);
    } else {
        QCOMPARE(int(freqToCode(value)), code);
    }
    if (!std::isnan(back))
        QCOMPARE(read, back);
}

void TestAppVar::kindAndWordCodes()
{
    QCOMPARE(int(kindToCode(3, false)), 3); // notch
    QCOMPARE(int(kindToCode(3, true)), 0x83);
    // a kind never spills into the bypass bit
    QCOMPARE(int(kindToCode(0x85, false)), 5);
    QCOMPARE(codeToLevel(0), 0.0);
    QVERIFY(!std::signbit(codeToLevel(0)));
    // a level keeps the mute bit, a mute or phase flag keeps the value
    QCOMPARE(int(withLevel(0x8123, -51.2)), 0x8000 | 512);
    QCOMPARE(int(withLevel(0x0123, 0.0)), 0);
    QCOMPARE(int(withFlag(0x4258, true)), 0xC258);
    QCOMPARE(int(withFlag(0xC258, false)), 0x4258);
}

void TestAppVar::globals()
{
    QCOMPARE(QByteArray(sceneNames[0]), QByteArray("SCENE1"));
    QCOMPARE(QByteArray(sceneNames[6]), QByteArray("SCENE7"));
    QCOMPARE(QByteArray(chnNames[15]), QByteArray("CH16"));
    QCOMPARE(IsoThirdOctaveCentres[0], 20.0);
    QCOMPARE(IsoThirdOctaveCentres[17], 1000.0);
    QCOMPARE(IsoThirdOctaveCentres[30], 20000.0);
    QCOMPARE(InputBandCentres[3], 315.0);
    QCOMPARE(InputBandCentres[9], 20000.0);
}

void TestAppVar::channelIndexChecked()
{
    auto image = std::make_unique<AppVar>();
    QVERIFY(outChannel(*image, 15));
    QVERIFY(!outChannel(*image, 16));
    QVERIFY(!outChannel(*image, -1));
    QVERIFY(inChannel(*image, 21));
    QVERIFY(!inChannel(*image, 22));
}

void TestAppVar::models_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<uint>("flag");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("display");
    int i = 0;
    auto row = [&i](uint f, const char *l, const char *d) {
        QTest::newRow(l) << i++ << f << QString(l) << QString(d);
    };
    row(0x1, "R3", "R3  ");
    row(0x2, "R3+", "R3+ ");
    row(0x4, "G9", "G9  ");
    row(0x8, "F5", "F5  ");
    row(0x10, "QLX71", "QLX71");
    row(0x20, "ORBI59", "ORBI59");
    row(0x40, "W47", "W47 ");
    row(0x80, "G9Ace", "G9Ace ");
    row(0x100, "J35", "J35 ");
    row(0x400, "H2", "H2  ");
    row(0x200, "V7", "V7  ");
    row(0x800, "R3Lite", "R3Lite");
}

void TestAppVar::models()
{
    QFETCH(int, index);
    QFETCH(uint, flag);
    QFETCH(QString, label);
    QFETCH(QString, display);
    const ModelInfo &m = modelTable()[index];
    QCOMPARE(uint(m.flag), flag);
    QCOMPARE(QString(m.label), label);
    QCOMPARE(QString(m.display), display);
    QCOMPARE(modelInfo(flag), &m);
    QCOMPARE(uint(modelFromLabel(label)), flag);
}

void TestAppVar::modelLookups()
{
    QCOMPARE(selectedModel, Select(0));
    QVERIFY(!modelInfo(0));
    QVERIFY(!modelInfo(0x3));
    QVERIFY(!modelInfo(0x1000));
    QCOMPARE(modelFromLabel("w47"), Select(0));
    QCOMPARE(modelFromLabel(""), Select(0));
    QCOMPARE(QString(modelInfo(Model::F5)->display).size(), 4);
    QCOMPARE(QString(modelInfo(Model::G9Ace)->display).size(), 6);
}

// The 34-byte form is big-endian word by word; a short read keeps the rest 0.
void TestAppVar::groupsRecordDeviceForm()
{
    GroupsRecord g;
    g.setBassMask(0x8001);
    g.setDelayGroup(1, 0x0102);
    g.setDelayGroup(16, 0xFFFF);
    g.setDelayGroup(17, 0x1234); // ignored
    const QByteArray bytes = g.toDeviceBytes();
    QCOMPARE(bytes.size(), 34);
    QCOMPARE(bytes.left(4), QByteArray::fromHex("80010102"));
    QCOMPARE(bytes.right(2), QByteArray::fromHex("FFFF"));
    QCOMPARE(GroupsRecord::fromDeviceBytes(bytes), g);

    const GroupsRecord firstFifteen = GroupsRecord::fromDeviceBytes(bytes, 15);
    QCOMPARE(firstFifteen.delayGroup(1), 0x0102);
    QCOMPARE(firstFifteen.delayGroup(16), 0);
    QCOMPARE(GroupsRecord::fromDeviceBytes(bytes.left(3)).bassMask(), 0x8001);
    QCOMPARE(GroupsRecord::fromDeviceBytes(bytes.left(3)).delayGroup(1), 0);
    QCOMPARE(GroupsRecord::fromVector(g.toVector()), g);
}

// A name goes into its field cut after a whole visible character, as one
// UTF-8 text, and the field reads back as the text it was given, which
// stores back to the same bytes.
void TestAppVar::nameFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("stored"); // before the zero padding
    QTest::addColumn<QString>("read");

    // Qt's finder puts a boundary inside the emoji's surrogate pair after
    // these letters.
    QTest::newRow("Thai letter and emoji")
            << QString::fromUtf8("ก😀") << 10 << QByteArray("\xE0\xB8\x81\xF0\x9F\x98\x80")
            << QString::fromUtf8("ก😀");
    QTest::newRow("emoji after a Devanagari letter cut whole")
            << QString::fromUtf8("ABCDEFGHIJKLMNOक😀") << 19
            << QByteArray("ABCDEFGHIJKLMNO\xE0\xA4\x95") << QString::fromUtf8("ABCDEFGHIJKLMNOक");
    // A joiner left where the name ends joins nothing.
    QTest::newRow("joiner at the cut") << QStringLiteral("abcdefg\u200Dxyz") << 10
                                       << QByteArray("abcdefg") << QStringLiteral("abcdefg");
    QTest::newRow("joiner ending the name")
            << QStringLiteral("AB\u200D") << 10 << QByteArray("AB") << QStringLiteral("AB");
    QTest::newRow("family of three and a joiner")
            << QString::fromUtf8("👨\u200D👩\u200D👧\u200D") << 19
            << QByteArray(
                       "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7")
            << QString::fromUtf8("👨\u200D👩\u200D👧");
    // No name takes a U+FEFF, wherever it stands: a scene file would lose a
    // leading one.
    QTest::newRow("leading U+FEFF")
            << QStringLiteral("\uFEFFAB") << 10 << QByteArray("AB") << QStringLiteral("AB");
    QTest::newRow("U+FEFF inside")
            << QStringLiteral("A\uFEFFB\uFEFF") << 10 << QByteArray("AB") << QStringLiteral("AB");
    QTest::newRow("U+FEFF alone") << QStringLiteral("\uFEFF") << 19 << QByteArray() << QString();
}

void TestAppVar::nameFields()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(QByteArray, stored);
    QFETCH(QString, read);
    const QByteArray field = utf8Field(name, width);
    QCOMPARE(field, stored.leftJustified(width, '\0'));
    QCOMPARE(fieldText(field.constData(), width), read);
    QCOMPARE(utf8Field(read, width), field);
}

// A field reads as exactly its bytes; earlier versions stored names as
// Latin-1: a field that is not UTF-8 reads as the letters it meant.
void TestAppVar::storedNames_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("read");

    QTest::newRow("Latin-1 letter") << QByteArray("Entr\xE9\x65") << QStringLiteral("Entrée");
    QTest::newRow("Latin-1 filling the field")
            << QByteArray("B\xFChne-F\xFC\xDF\x65") << QStringLiteral("Bühne-Füße");
    QTest::newRow("Latin-1 letter last") << QByteArray("Caf\xE9") << QStringLiteral("Café");
    // A leading U+FEFF the device holds is a character of the name, not a
    // byte-order mark.
    QTest::newRow("leading U+FEFF")
            << QByteArray("\xEF\xBB\xBF\x41\x42") << QStringLiteral("\uFEFFAB");
}

void TestAppVar::storedNames()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, read);
    const QByteArray bytes = field.leftJustified(AppVarLimits::ChannelNameSize, '\0');
    QCOMPARE(fieldText(bytes.constData(), AppVarLimits::ChannelNameSize), read);
}

// A name stored again over the bytes it reads from (a scene saved without
// renaming, a scene file loaded back) keeps those bytes, as far as the field
// holds them: an earlier version's Latin-1 name stays Latin-1.
void TestAppVar::namesStoredAgain_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("storedAgain");

    QTest::newRow("Latin-1 channel name, UTF-8 fits")
            << QByteArray("Caf\xE9") << 10 << QByteArray("Caf\xE9");
    QTest::newRow("Latin-1 channel name filling the field")
            << QByteArray("B\xFChne-F\xFC\xDF\x65") << 10
            << QByteArray("B\xFChne-F\xFC\xDF\x65");
    QTest::newRow("Latin-1 scene name")
            << QByteArray("Musique pr\xE9\x66\xE9r\xE9\x65 \xE9t") << 19
            << QByteArray("Musique pr\xE9\x66\xE9r\xE9\x65 \xE9t");
    // An earlier version filled all 20 bytes of a scene name; the device
    // takes 19 and a terminator.
    QTest::newRow("Latin-1 scene name of 20 bytes")
            << QByteArray("Musique pr\xE9\x66\xE9r\xE9\x65 \xE9t\xE9") << 19
            << QByteArray("Musique pr\xE9\x66\xE9r\xE9\x65 \xE9t");
    QTest::newRow("UTF-8 name") << QByteArray("\xE4\xBD\x8E\xE9\x9F\xB3") << 10
                                << QByteArray("\xE4\xBD\x8E\xE9\x9F\xB3");
    // Control bytes are characters of the name as it shows, and stored again.
    QTest::newRow("control byte, not UTF-8")
            << QByteArray("\x01\xE9") << 10 << QByteArray("\x01\xE9");
    QTest::newRow("control byte, not UTF-8, scene name")
            << QByteArray("\x01Musique pr\xE9\x66\xE9r\xE9\x65 \xE9") << 19
            << QByteArray("\x01Musique pr\xE9\x66\xE9r\xE9\x65 \xE9");
    QTest::newRow("C1 control byte, not UTF-8")
            << QByteArray("\x85\x43\x61\x66\xE9") << 10 << QByteArray("\x85\x43\x61\x66\xE9");
    QTest::newRow("control byte in UTF-8")
            << QByteArray("A\x01\xE4\xBD\x8E") << 10 << QByteArray("A\x01\xE4\xBD\x8E");
    QTest::newRow("control bytes in UTF-8, scene name")
            << QByteArray("\x1B[\xE4\xBD\x8E\x7F\t") << 19 << QByteArray("\x1B[\xE4\xBD\x8E\x7F\t");
    QTest::newRow("control byte and ASCII")
            << QByteArray("\x01\x41\x42") << 10 << QByteArray("\x01\x41\x42");
}

void TestAppVar::namesStoredAgain()
{
    QFETCH(QByteArray, field);
    QFETCH(int, width);
    QFETCH(QByteArray, storedAgain);
    const QString read = fieldText(field.constData(), field.size());
    const QString kept = fieldText(storedAgain.constData(), storedAgain.size());
    const QByteArray again = nameField(read, width, field);
    QCOMPARE(again, storedAgain.leftJustified(width, '\0'));
    QCOMPARE(fieldText(again.constData(), width), kept);
    // Refitted from the stored bytes themselves (a scene file's way), alike.
    const QByteArray refit = refitField(field.constData(), field.size(), width);
    QCOMPARE(fieldText(refit.constData(), width), kept);
    if (width == AppVarLimits::SceneNameText)
        QCOMPARE(sceneNameField(read, field), again + '\0');
}

// A name edited from stored bytes keeps their form, Latin-1 or UTF-8, and an
// entry holds exactly what is so stored; a new name, or one from nowhere,
// is UTF-8.
void TestAppVar::editedNamesKeepTheirForm_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("field"); // before the zero padding
    const QByteArray musique("Musique pr\xE9\x66\xE9r\xE9\x65");
    QTest::newRow("Latin-1, letters added that only Latin-1 holds")
            << musique << QString::fromLatin1(musique + " \xE9") << 19 << musique + " \xE9";
    QTest::newRow("Latin-1, one letter too many")
            << musique << QString::fromLatin1(musique + " \xE9tt") << 19 << musique + " \xE9t";
    QTest::newRow("Latin-1 that UTF-8 holds, letter added")
            << QByteArray("Caf\xE9") << QStringLiteral("Cafés") << 10 << QByteArray("Caf\xE9s");
    QTest::newRow("Latin-1, a letter Latin-1 lacks")
            << QByteArray("Caf\xE9") << QString::fromUtf8("Café€") << 10
            << QByteArray("Caf\xC3\xA9\xE2\x82\xAC");
    QTest::newRow("Latin-1, replaced by typing")
            << musique << QString::fromUtf8("Hall ÄÖ") << 19 << QByteArray("Hall \xC4\xD6");
    const QByteArray musique19 = musique + " \xE9t";
    QTest::newRow("Latin-1 filling the field, both ends deleted")
            << musique19 << QString::fromLatin1(musique19.mid(1, 17)) << 19 << musique19.mid(1, 17);
    QTest::newRow("Latin-1 filling the field, both ends deleted, a letter typed")
            << musique19 << QString::fromLatin1(musique19.mid(1, 17) + "x") << 19
            << musique19.mid(1, 17) + "x";
    QTest::newRow("UTF-8 with a control byte, Latin-1 letter added")
            << QByteArray("\x01\x41\x42") << QString::fromUtf8("\x01\x41\x42é") << 10
            << QByteArray("\x01\x41\x42\xC3\xA9");
    QTest::newRow("from nowhere") << QByteArray() << QString::fromUtf8("Café") << 10
                                  << QByteArray("Caf\xC3\xA9");
}

void TestAppVar::editedNamesKeepTheirForm()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(QByteArray, field);
    QCOMPARE(nameField(name, width, stored), field.leftJustified(width, '\0'));
    QCOMPARE(nameFits(name, width, stored), fieldText(field.constData(), field.size()) == name);
    QCOMPARE(nameFitting(name, width, stored), fieldText(field.constData(), field.size()));
}

// A single deletion or insertion in an earlier version's Latin-1 name stores
// the edited letters' Latin-1 bytes, whole, even where those then read as
// UTF-8: nothing but the edit changes, and the views show what they read as.
void TestAppVar::editsStoreOnlyTheEdit_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("at"); // the byte deleted, or where `typed` goes
    QTest::addColumn<QString>("typed"); // empty: a deletion
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("field"); // before the zero padding
    QTest::newRow("scene name, second letter deleted")
            << QByteArray("\xCC\x81\xA0\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA") << 1 << QString() << 19
            << QByteArray("\xCC\xA0\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA");
    QTest::newRow("channel name, a letter deleted")
            << QByteArray("\xC4\x85\x4D\x1B\x01\xC4\x85\xA0\x4D") << 7 << QString() << 10
            << QByteArray("\xC4\x85\x4D\x1B\x01\xC4\x85\x4D");
    QTest::newRow("channel name, a letter typed")
            << QByteArray("Caf\xC3 x") << 4 << QString::fromUtf8("©") << 10
            << QByteArray("Caf\xC3\xA9 x");
}

void TestAppVar::editsStoreOnlyTheEdit()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, at);
    QFETCH(QString, typed);
    QFETCH(int, width);
    QFETCH(QByteArray, field);
    const QString name = latin1Edit(stored, at, typed);
    const QByteArray padded = deviceField(stored, width);
    QCOMPARE(nameField(name, width, padded), field.leftJustified(width, '\0'));
    QVERIFY(nameFits(name, width, padded));
    QCOMPARE(nameFitting(name, width, padded), fieldText(field.constData(), field.size()));
}

// A scene file's name stored over the field's present bytes: the name they
// read as keeps them; another is a name from nowhere, UTF-8, unless only an
// earlier version's Latin-1 bytes give it back whole.
void TestAppVar::fileNamesOverPresentNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("present");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("field"); // before the zero padding
    const QByteArray musique19("Musique pr\xE9\x66\xE9r\xE9\x65 \xE9t");
    QTest::newRow("its own Latin-1 bytes")
            << QStringLiteral("Café") << QByteArray("Caf\xE9") << 10 << QByteArray("Caf\xE9");
    QTest::newRow("over another Latin-1 name")
            << QStringLiteral("Café") << QByteArray("C\xF4te") << 10 << QByteArray("Caf\xC3\xA9");
    QTest::newRow("over an empty field")
            << QStringLiteral("Café") << QByteArray() << 10 << QByteArray("Caf\xC3\xA9");
    QTest::newRow("Latin-1 reading UTF-8 would cut")
            << QString::fromLatin1(musique19) << QByteArray("Preset 3") << 19 << musique19;
}

void TestAppVar::fileNamesOverPresentNames()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, present);
    QFETCH(int, width);
    QFETCH(QByteArray, field);
    QCOMPARE(fileNameField(text, width, present), field.leftJustified(width, '\0'));
}

// Any stored bytes, read as a view shows them and stored again over them as
// an unchanged name is: what a field holds whole keeps its text (a U+FEFF
// aside, which no name takes), and both the worker's refit and the store
// give its bytes back.  What the store gives, and what the refit changes
// (cut, or without a U+FEFF), stored again stays as it is.  All strings of
// one to three bytes over an alphabet of ASCII, control, UTF-8 lead and
// continuation bytes, behind a lead.
void TestAppVar::anyStoredBytesStoreBack_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("lead");
    const int channel = AppVarLimits::ChannelNameSize;
    const int scene = AppVarLimits::SceneNameText;
    QTest::newRow("channel name") << channel << QByteArray();
    QTest::newRow("channel name at its limit") << channel << QByteArray(7, 'a');
    QTest::newRow("scene name") << scene << QByteArray();
    QTest::newRow("scene name at its limit") << scene << QByteArray(16, 'a');
    QTest::newRow("channel name cut, behind a control and a letter")
            << channel << QByteArray("\x01\xC3\xA9\x61\x61\x61\x61\x61");
    QTest::newRow("channel name behind a U+FEFF") << channel << QByteArray("\xEF\xBB\xBF");
}

void TestAppVar::anyStoredBytesStoreBack()
{
    QFETCH(int, width);
    QFETCH(QByteArray, lead);
    const QByteArray alphabet("\x01\x41\x7F\x80\x85\xBB\xBD\xBF\xC3\xE4\xE9\xEF\xF0\x9F");
    const auto text = [](const QByteArray &b) { return fieldText(b.constData(), b.size()); };
    const auto storedAgain = [&](const QByteArray &field) {
        return nameField(text(field), width, field) == field;
    };
    QVector<QByteArray> tails{QByteArray()};
    for (int from = 0, length = 1; length <= 3; ++length) {
        const int to = tails.size();
        for (int i = from; i < to; ++i)
            for (char c : alphabet)
                tails << tails[i] + c;
        from = to;
    }
    for (const QByteArray &tail : tails) {
        const QByteArray stored = lead + tail;
        const QByteArray padded = stored.leftJustified(width, '\0');
        const QString shown = text(stored);
        const QByteArray again = nameField(shown, width, stored);
        const QByteArray refit = refitField(stored.constData(), stored.size(), width);
        const QString what = QString(stored.toHex(' ')) + QStringLiteral(" stored again as ")
                + QString(again.toHex(' ')) + QStringLiteral(", refitted as ")
                + QString(refit.toHex(' '));
        QVERIFY2(storedAgain(again), qPrintable(what));
        QVERIFY2(refit == padded || storedAgain(refit), qPrintable(what));
        if (stored.size() > width)
            continue;
        const QString noMark = QString(shown).remove(QChar(0xFEFF));
        QVERIFY2(text(again) == noMark && text(refit) == noMark, qPrintable(what));
        if (noMark != shown)
            continue;
        QVERIFY2(refit == padded && again == padded, qPrintable(what));
    }
}

// An edit of an earlier version's Latin-1 name whose Latin-1 bytes would
// read as UTF-8 with a U+FEFF or a last joiner, which the read-back leaves
// out: stored in UTF-8, which reads back as the edited name, so no letter
// goes on the device's read-back or in a view; where UTF-8 does not hold it
// whole, no entry may hold it, and what is stored still reads back as is.
void TestAppVar::editsReadBackAsStored_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("at"); // the byte deleted, or where `typed` goes
    QTest::addColumn<QString>("typed"); // empty: a deletion
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("whole"); // whether the field holds the edited name
    for (int width : {int(AppVarLimits::SceneNameText), int(AppVarLimits::ChannelNameSize)}) {
        const QByteArray of
                = width == AppVarLimits::SceneNameText ? ", scene name" : ", channel name";
        QTest::newRow("letters of a U+FEFF first, last letter deleted" + of)
                << QByteArray("\xEF\xBB\xBF\x41\xFF") << 4 << QString() << width << true;
        QTest::newRow("letters of a U+FEFF inside, last letter deleted" + of)
                << QByteArray("A\xEF\xBB\xBF\x42\xFF") << 5 << QString() << width << true;
        QTest::newRow("letters of a U+FEFF completed by one typed" + of)
                << QByteArray("\xEF\xBB\x41") << 2 << QString::fromUtf8("¿") << width << true;
        QTest::newRow("letters of a joiner last, last letter deleted" + of)
                << QByteArray("X\xE2\x80\x8D\xFF") << 4 << QString() << width << true;
        const QByteArray full
                = "\xEF\xBB\xBF" + QByteArray("ABCDEFGHIJKLMNOP").left(width - 4) + "\xFF";
        QTest::newRow("letters of a U+FEFF in a full field, last letter deleted" + of)
                << full << width - 1 << QString() << width << false;
    }
}

void TestAppVar::editsReadBackAsStored()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, at);
    QFETCH(QString, typed);
    QFETCH(int, width);
    QFETCH(bool, whole);
    const QString name = latin1Edit(stored, at, typed);
    const QByteArray padded = deviceField(stored, width);
    const QByteArray field = nameField(name, width, padded);
    const QByteArray back = refitField(field.constData(), field.size(), width);
    QCOMPARE(back, field);
    QCOMPARE(nameFits(name, width, padded), whole);
    if (whole)
        QCOMPARE(fieldText(back.constData(), back.size()), name);
}

QTEST_APPLESS_MAIN(TestAppVar)
#include "tst_appvar.moc"
