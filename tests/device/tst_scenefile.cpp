/*
 * Checks the path of a scene from the device image to JSON, into a file and back to a device. The
 * first tests convert images with appVarToJson and jsonToAppVar alone; the later ones link an
 * emulated amplifier, load or save files through the communicator and pump until the upload or
 * fetch signals its end. Loading is stricter than converting: the loaders refuse missing keys,
 * wrong counts and values too wide for their field, where jsonToAppVar fills in or masks. The
 * global liveAppVar holds the current scene and the model text that files are checked against, so
 * a test links up before it builds a file.
 */
#include "ampprofile.h"
#include "appvar.h"
#include "dspcommunicator.h"
#include "linkharness.h"
#include "modelflags.h"
#include "modelrows.h"
#include "protocol.h"
#include "report.h"
#include "scenefile.h"

#include <cstring>
#include <random>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Scene objects, the two file forms, and the transfers between the emulated
// amplifier and the files.
class TestSceneFile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void sceneRoundTrip();
    void deviceIdReadsBack_data();
    void deviceIdReadsBack();
    void namesAreUtf8_data();
    void namesAreUtf8();
    void storedNamesInFiles_data();
    void storedNamesInFiles();
    void readerRules();
    void badFileChangesNothing_data();
    void badFileChangesNothing();
    void fieldValuesLoad_data();
    void fieldValuesLoad();
    void crossoverFrequenciesComeIntoRange_data();
    void crossoverFrequenciesComeIntoRange();
    void filesOfAnyImageLoad_data();
    void filesOfAnyImageLoad();
    void deviceValuesSaveLoadable();
    void modelCheckUsesEightBytes_data();
    void modelCheckUsesEightBytes();
    void ownFilesLoadWhateverTheModelText_data();
    void ownFilesLoadWhateverTheModelText();
    void wholeDeviceRoundTrip();
    void ownFilesLoadForEveryModel_data();
    void ownFilesLoadForEveryModel();
    void singleSceneRoundTrip();
    void failedSaveIsReported();
    void unplugMidUpload();

private:
    // One folder serves the whole run, so rows that use the same name overwrite each other's file.
    // It is removed with the test object.
    QTemporaryDir dir;
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
};

constexpr int Outs = 10; // F5
constexpr int Ins = 8;
// Chunks of 48 bytes in one scene: 3 + 60 + 24 = 87. Progress counts below are multiples of this.
constexpr int Chunks = 3 + 6 * Outs + 3 * Ins;
// 4480 is where the input records start, so this reaches to the end of the eighth input: 4480 + 8
// * 128 = 5504. Comparisons after an upload stop here, as what lies beyond is not part of it.
constexpr int UploadedBytes = 4480 + Ins * 128;

static QByteArray bytesOf(const AppVar &image, int offset, int length)
{
    return QByteArray(reinterpret_cast<const char *>(&image) + offset, length);
}

// An F5 scene whose values vary with the seed and lie where the controls can
// set them, already in the form a file holds (uncarried bytes zero).
static AppVar sceneImage(int seed)
{
    AppVar img;
    std::memset(&img, 0, sizeof img);
    img.currentSoundEffect = quint8(seed % 7);
    const QByteArray name = "Bühne " + QByteArray::number(seed);
    std::memcpy(img.name, name.constData(), size_t(name.size()));
    // A value of 0 to 600 with a flag in the top bit for odd seeds. Seed 3 gives 111 with the
    // flag, 0x806F.
    img.masterLevelWord = quint16((seed * 37 % 601) | (seed & 1 ? 0x8000 : 0));
    img.flags = seed & 2 ? AppVarFlags::HiLevelMixed : 0;
    img.hiLevelVolume = quint8(seed % 61);
    // Two neighbouring bits, 8 and 9, moved down by none, one or two places.
    img.subwooferWord = quint16(0x0300 >> (seed % 3));
    for (int k = 0; k < 16; ++k) {
        // Ten bits, one for each output of this model; the differing factors keep the two group
        // tables from being equal, so a mix-up of the two would show.
        img.linkGroups[k] = quint16((k * 97 + seed * 11) & 0x3FF);
        img.delayLinkGroups[k] = quint16((k * 53 + seed * 5) & 0x3FF);
    }
    img.bridgeSupports = 0x0F; // four pairs
    img.bridgeWord = quint16(seed & 0x0F);
    img.inputSource = quint8(seed % 6);
    img.outChDisplaySet = quint16((seed * 131) & 0x3FF);
    img.inChDisplaySet = quint16((seed * 17) & 0xFF);
    auto bands = [seed](EqBandRecord *b, int count, int c) {
        for (int k = 0; k < count; ++k) {
            // Spreads the values over band, channel and seed. For v = 31 the kind is 1 without
            // bypass, the frequency 20 + 19003 = 19023, the gain code 1147 % 301 = 244 and the Q
            // code 20 + 62 = 82. The divisors keep kinds in 0..5, frequencies in 20..20000 and
            // gain codes in 0..300.
            const int v = k * 31 + c * 7 + seed;
            b[k] = {quint8(v % 6 | (v % 5 == 0 ? 0x80 : 0)), quint16(20 + v * 613 % 19981),
                    qint16(v * 37 % 301), quint16(20 + v * 53 % 1581)};
        }
    };
    for (int c = 0; c < Outs; ++c) {
        OutChannelRecord &r = img.out[c];
        const int v = c * 13 + seed;
        bands(r.bands, AppVarLimits::OutputBands, c);
        r.hpType = quint8(v % 3), r.hpFreq = quint16(20 + v * 211 % 19981),
        r.hpSlope = quint8(v % 9);
        // The remainder may fall below 20, for example 0 for v = 0; the conversion at the end of
        // this function raises such a frequency to 20.
        r.lpType = quint8((v + 1) % 3), r.lpFreq = quint16(v * 499 % 20001);
        r.lpSlope = quint8((v + 4) % 9);
        // The unsigned product wraps at 32 bits by definition, which scatters the switch bits.
        r.mixerSwitches = quint32(v) * 2654435761u;
        for (int i = 0; i < AppVarLimits::MixerInputs; ++i)
            r.mixerVolumes[i] = quint8((i + v) % 61);
        r.levelWord = quint16((v * 41 % 601) | (v & 1 ? 0x8000 : 0));
        // 0 to 1000 keeps an output's delay within the limit the loader enforces; a larger one
        // would get the file refused.
        r.phaseDelayWord = quint16((v * 71 % 1001) | (v & 2 ? 0x8000 : 0));
        std::memcpy(r.name, "Höhe L", 7);
    }
    for (int c = 0; c < Ins; ++c) {
        InChannelRecord &r = img.in[c];
        const int v = c * 17 + seed;
        // Shifted by 40 so that input bands differ from those of the output with the same number.
        bands(r.bands, AppVarLimits::InputBands, c + 40);
        r.levelWord = quint16((v * 43 % 601) | (v & 1 ? 0x8000 : 0));
        r.phaseDelayWord = quint16((v * 73 % 1001) | (v & 2 ? 0x8000 : 0));
        std::memcpy(r.name, "Eingang", 8);
    }
    img.outChannelCount = Outs;
    img.inChannelCount = Ins;
    img.deviceId[0] = 4, img.deviceId[1] = 2;
    for (auto *field : {img.deviceModel, img.deviceNo, img.deviceDate})
        std::memset(field, 'a' + seed % 20, 12);
    // One trip through JSON brings the image into the form a file gives back. Without it, a later
    // byte comparison could fail on things that no file carries or that the reader adjusts.
    return jsonToAppVar(appVarToJson(img));
}

static bool writeJson(const QString &file, const QJsonObject &root)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(QJsonDocument(root).toJson()) > 0;
}

static QJsonObject readJson(const QString &file)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(f.readAll()).object();
}

// A whole-device file of `count` scenes for the linked model.
static QJsonObject wholeDeviceFile(int count, int seed = 1)
{
    QJsonArray scenes;
    for (int k = 0; k < count; ++k)
        scenes.append(appVarToJson(sceneImage(seed + k)));
    QJsonObject root;
    root["prefs"] = scenes;
    // The model text comes from the linked device, so a link-up must have run before; with a
    // cleared liveAppVar the text would be empty.
    root["ProductModel"] = QString::fromUtf8(liveAppVar.deviceModel);
    return root;
}

// Counts the signals whose first argument equals the flag: false marks a transferred chunk, true
// the end of the transfer.
static int count(const QSignalSpy &spy, bool last)
{
    int n = 0;
    for (const QList<QVariant> &args : spy)
        n += args.at(0).toBool() == last ? 1 : 0;
    return n;
}

// Used as the pump's stop condition, true once a transfer has reported its end.
static bool seen(const QSignalSpy &spy)
{
    return count(spy, true) > 0;
}

void TestSceneFile::init()
{
    std::memset(&liveAppVar, 0, sizeof liveAppVar);
}

void TestSceneFile::sceneRoundTrip()
{
    AppVar img;
    auto *raw = reinterpret_cast<quint8 *>(&img);
    // A pattern that shifts by one every 256 bytes, so that two fields swapped or misplaced by 256
    // bytes still differ.
    for (int i = 0; i < int(sizeof img); ++i)
        raw[i] = quint8(i * 5 + 1 + (i >> 8));
    img.outChannelCount = Outs;
    img.inChannelCount = Ins;
    // Copies up to the full width, so a text as long as its field has no closing zero. Zeroing
    // first removes the byte pattern behind a shorter text.
    auto setText = [](char *field, int width, const QByteArray &text) {
        std::memset(field, 0, size_t(width));
        std::memcpy(field, text.constData(), size_t(qMin(width, text.size())));
    };
    setText(img.name, 20, "Scene with 20 chars!"); // read back with 19 and a zero
    for (int c = 0; c < AppVarLimits::MaxOutputs; ++c)
        setText(img.out[c].name, 10, "OUT" + QByteArray::number(c + 1));
    // Fills all ten bytes, with no closing zero: a channel name may do this, while a scene name
    // gives up its twentieth byte.
    setText(img.out[9].name, 10, "0123456789");
    for (int c = 0; c < AppVarLimits::MaxInputs; ++c)
        setText(img.in[c].name, 10, "IN" + QByteArray::number(c + 1));
    setText(img.deviceModel, 20, "F5    01");
    setText(img.deviceNo, 20, "SN-4711");
    setText(img.deviceDate, 20, "2024-12-11");
    setText(img.deviceVersion, 30, "V1.2.3");
    setText(img.softwareVersion, 30, "Tool 2.0");

    const AppVar back = jsonToAppVar(appVarToJson(img));

    // What a file does not carry reads back as zero; a crossover frequency
    // comes into 20..20000 Hz.
    AppVar expected = img;
    expected.name[19] = 0;
    std::memset(expected.thresholds, 0, sizeof expected.thresholds);
    // Of the flags, a file keeps just this one; of the bridge word, it keeps the low eight bits.
    expected.flags &= AppVarFlags::HiLevelMixed;
    expected.bridgeWord &= 0xFF;
    std::memset(expected.unused, 0, sizeof expected.unused);
    for (int c = 0; c < AppVarLimits::MaxOutputs; ++c) {
        OutChannelRecord &r = expected.out[c];
        // Records up to the channel count go into the file; those beyond it read back as zero,
        // although the source image had data in them.
        if (c < Outs) {
            std::memset(r.unused, 0, sizeof r.unused);
            // Gains and delays are not adjusted here, although the pattern puts many out of range:
            // the conversion passes them through, and their limits belong to the loaders.
            r.hpFreq = qBound<quint16>(20, r.hpFreq, 20000);
            r.lpFreq = qBound<quint16>(20, r.lpFreq, 20000);
        } else {
            std::memset(&r, 0, sizeof r);
        }
    }
    for (int c = 0; c < AppVarLimits::MaxInputs; ++c) {
        if (c < Ins)
            std::memset(expected.in[c].unused, 0, sizeof expected.in[c].unused);
        else
            std::memset(&expected.in[c], 0, sizeof expected.in[c]);
    }
    const auto *e = reinterpret_cast<const quint8 *>(&expected);
    const auto *b = reinterpret_cast<const quint8 *>(&back);
    // Compared byte by byte, not with memcmp, so that a failure names the offset and thereby the
    // field.
    for (int i = 0; i < int(sizeof(AppVar)); ++i) {
        if (e[i] != b[i])
            QFAIL(qPrintable(
                    QStringLiteral("byte %1: %2 read back as %3").arg(i).arg(e[i]).arg(b[i])));
    }
}

// Two single digits are written side by side. From 10 on a dot divides the numbers, because "102"
// could be read as 10 and 2 or as 1 and 02.
void TestSceneFile::deviceIdReadsBack_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("text");
    QTest::newRow("single digits keep the plain form") << 3 << 7 << "37";
    QTest::newRow("zero") << 0 << 0 << "00";
    QTest::newRow("two digits") << 10 << 2 << "10.2";
    QTest::newRow("largest") << 255 << 12 << "255.12";
}

void TestSceneFile::deviceIdReadsBack()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, text);
    AppVar img;
    std::memset(&img, 0, sizeof img);
    img.deviceId[0] = quint8(first);
    img.deviceId[1] = quint8(second);
    const QJsonObject scene = appVarToJson(img);
    QCOMPARE(scene["deviceId"].toString(), text);
    const AppVar back = jsonToAppVar(scene);
    QCOMPARE(int(back.deviceId[0]), first);
    QCOMPARE(int(back.deviceId[1]), second);
}

// The room is 19 bytes for a scene name and 10 for a channel name, and a character that does not
// fit whole is dropped whole. In the accent row, 18 letters and the e would fit in 19 bytes, but
// the accent needs two more, so the e goes as well. In the flag row, each half takes four bytes: 3
// + 4 would fit in ten, 3 + 8 does not, so both go.
void TestSceneFile::namesAreUtf8_data()
{
    QTest::addColumn<QString>("sceneName");
    QTest::addColumn<QByteArray>("sceneField"); // bytes stored, before the zero fill
    QTest::addColumn<QString>("channelName");
    QTest::addColumn<QByteArray>("channelField");
    // A scene name keeps its twentieth byte zero; a channel name fills its ten.
    QTest::newRow("ASCII") << "ABCDEFGHIJKLMNOPQRST" << QByteArray("ABCDEFGHIJKLMNOPQRS")
                           << "0123456789" << QByteArray("0123456789");
    // Letters beyond Latin-1: a name that Latin-1 would hold is taken for an
    // earlier version's (storedNamesInFiles).
    QTest::newRow("two-byte letters") << "ĀĒĪŌŪāēīōū" << QString("ĀĒĪŌŪāēīō").toUtf8() << "ÄÖÜäö"
                                      << QString("ÄÖÜäö").toUtf8();
    // One byte and ten two-byte letters make 21 bytes; nine of these letters end exactly at byte
    // 19. The channel name, 1 + 3 * 3 = 10 bytes, fits without a cut.
    QTest::newRow("cut before a split character") << "aĀĀĀĀĀĀĀĀĀĀ" << QString("aĀĀĀĀĀĀĀĀĀ").toUtf8()
                                                  << "a中文字" << QString("a中文字").toUtf8();
    // Six characters take 18 bytes, and a seventh would need 21; in the channel name three take
    // nine and a fourth would need twelve.
    QTest::newRow("three-byte characters cut")
            << "场景文件型号错误加载失败" << QString("场景文件型号").toUtf8() << "低音炮左声道"
            << QString("低音炮").toUtf8();
    // A zero or a lone surrogate never enters a name, nor with them any
    // control character: no stored bytes read as such a text, which is
    // taken as typed.  The text read back is the text stored.
    QTest::newRow("a zero is left out")
            << QStringLiteral("AB") + QChar(0) + QStringLiteral("CD") << QByteArray("ABCD")
            << QStringLiteral("C") + QChar(0) + QStringLiteral("D") << QByteArray("CD");
    QTest::newRow("control characters and a lone surrogate left out")
            << QStringLiteral("A\tB\x1b") + QChar(0xD800) + QStringLiteral("C") << QByteArray("ABC")
            << QStringLiteral("\x7f") + QChar(0xDC00) + QStringLiteral("D") << QByteArray("D");
    // A visible character is cut whole: the accent with its letter, both
    // letters of a flag.
    QTest::newRow("grapheme clusters cut whole")
            << QStringLiteral("ABCDEFGHIJKLMNOPQRe\u0301") << QByteArray("ABCDEFGHIJKLMNOPQR")
            << QString::fromUtf8("ABC\U0001F1E9\U0001F1EA") << QByteArray("ABC");
}

void TestSceneFile::namesAreUtf8()
{
    QFETCH(QString, sceneName);
    QFETCH(QByteArray, sceneField);
    QFETCH(QString, channelName);
    QFETCH(QByteArray, channelField);
    QJsonObject channel;
    channel["name"] = channelName;
    QJsonObject scene;
    scene["name"] = sceneName;
    scene["channels"] = QJsonArray{channel};
    scene["inChannels"] = QJsonArray{channel};
    // The scene has little more than names: the conversion accepts missing keys, which the file
    // loaders would refuse.
    const AppVar img = jsonToAppVar(scene);
    // The whole field is compared, so leftover bytes behind the name would fail the test too.
    QCOMPARE(QByteArray(img.name, 20), sceneField.leftJustified(20, '\0'));
    QCOMPARE(QByteArray(img.out[0].name, 10), channelField.leftJustified(10, '\0'));
    QCOMPARE(QByteArray(img.in[0].name, 10), channelField.leftJustified(10, '\0'));
    // And the stored bytes come back as the same text.
    const QJsonObject again = appVarToJson(img);
    QCOMPARE(again["name"].toString(), QString::fromUtf8(sceneField));
    QCOMPARE(again["channels"].toArray()[0].toObject()["name"].toString(),
             QString::fromUtf8(channelField));
}

// A name as the device holds it goes into a file as the text it shows, and
// comes back from the file to the same bytes, or, stored by an earlier
// version in Latin-1, to the same letters in UTF-8 where they fit, else in
// the Latin-1 bytes they came from.  No name takes a U+FEFF (the file's
// writer would drop a leading one), and a scene name goes into the file as
// it is stored.
void TestSceneFile::storedNamesInFiles_data()
{
    // `text` and `loaded` are for the ten-byte channel names, the two scene columns for the scene
    // name, since the same stored bytes can come back differently where the room differs.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("loaded");
    QTest::addColumn<QString>("sceneText");
    QTest::addColumn<QByteArray>("sceneLoaded");

    // Letters such as A, B and e are written as \x41, \x42 and \x65 after an escape, because they
    // are hex digits and would otherwise be read as part of it.
    QTest::newRow("leading U+FEFF")
            << QByteArray("\xEF\xBB\xBF\x41\x42") << QStringLiteral("\uFEFFAB") << QByteArray("AB")
            << QStringLiteral("AB") << QByteArray("AB");
    // Six Latin-1 bytes grow to seven in UTF-8, which fits both kinds of name, so both come back
    // converted.
    QTest::newRow("Latin-1") << QByteArray("Entr\xE9\x65") << QStringLiteral("Entrée")
                             << QByteArray("Entr\xC3\xA9\x65") << QStringLiteral("Entrée")
                             << QByteArray("Entr\xC3\xA9\x65");
    // Nine letters, two of them accented, need 11 bytes in UTF-8. That is too long for a channel,
    // which keeps its old bytes, but fits a scene name.
    QTest::newRow("Latin-1 that UTF-8 does not fit")
            << QByteArray("Entr\xE9\x65 G\xE9") << QStringLiteral("Entrée Gé")
            << QByteArray("Entr\xE9\x65 G\xE9") << QStringLiteral("Entrée Gé")
            << QByteArray("Entr\xC3\xA9\x65 G\xC3\xA9");
    // Three of the ten letters take a second byte, so UTF-8 needs 13: again the channel keeps its
    // bytes and the scene name is converted.
    QTest::newRow("Latin-1 filling the field")
            << QByteArray("B\xFChne-F\xFC\xDF\x65") << QStringLiteral("Bühne-Füße")
            << QByteArray("B\xFChne-F\xFC\xDF\x65") << QStringLiteral("Bühne-Füße")
            << QStringLiteral("Bühne-Füße").toUtf8();
    // Ten Latin-1 letters take 20 bytes in UTF-8: more than a scene name
    // holds as well.
    QTest::newRow("Latin-1 that no UTF-8 name field fits")
            << QByteArray(10, '\xE9') << QString(10, QChar(0xE9)) << QByteArray(10, '\xE9')
            << QString(10, QChar(0xE9)) << QByteArray(10, '\xE9');
    // Control bytes are characters of the name, in the file as well.
    const QString controlLatin1 = QChar(1) + QStringLiteral("\u00E9");
    // Comes back as the exact bytes stored, although the UTF-8 form would take just three bytes
    // and fit.
    QTest::newRow("control byte, not UTF-8")
            << QByteArray("\x01\xE9") << controlLatin1 << QByteArray("\x01\xE9") << controlLatin1
            << QByteArray("\x01\xE9");
    const QString controlUtf8 = QStringLiteral("A") + QChar(1) + QStringLiteral("\u4F4E");
    QTest::newRow("control byte in UTF-8")
            << QByteArray("A\x01\xE4\xBD\x8E") << controlUtf8 << QByteArray("A\x01\xE4\xBD\x8E")
            << controlUtf8 << QByteArray("A\x01\xE4\xBD\x8E");
}

void TestSceneFile::storedNamesInFiles()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, text);
    QFETCH(QByteArray, loaded);
    QFETCH(QString, sceneText);
    QFETCH(QByteArray, sceneLoaded);
    AppVar img;
    std::memset(&img, 0, sizeof img);
    img.outChannelCount = 1;
    img.inChannelCount = 1;
    // The same bytes go into all three names. None of the rows is longer than ten bytes, so the
    // copy stays within the shorter fields.
    std::memcpy(img.name, stored.constData(), size_t(stored.size()));
    std::memcpy(img.out[0].name, stored.constData(), size_t(stored.size()));
    std::memcpy(img.in[0].name, stored.constData(), size_t(stored.size()));
    // First the text in the JSON object is checked, then the bytes after the object was written
    // out as text and parsed again, since writing and parsing can change a name as well.
    const QJsonObject scene = appVarToJson(img);
    QCOMPARE(scene["name"].toString(), sceneText);
    QCOMPARE(scene["channels"].toArray()[0].toObject()["name"].toString(), text);
    QCOMPARE(scene["inChannels"].toArray()[0].toObject()["name"].toString(), text);
    // Through the file's own text.
    const AppVar back
            = jsonToAppVar(QJsonDocument::fromJson(QJsonDocument(scene).toJson()).object());
    QCOMPARE(QByteArray(back.name, 20), sceneLoaded.leftJustified(20, '\0'));
    QCOMPARE(QByteArray(back.out[0].name, 10), loaded.leftJustified(10, '\0'));
    QCOMPARE(QByteArray(back.in[0].name, 10), loaded.leftJustified(10, '\0'));
}

void TestSceneFile::readerRules()
{
    // Values a strict reader would refuse, to fix what the conversion does with them: 70000 keeps
    // its low 16 bits, 4464, and 1000.9 loses its fraction.
    QJsonObject band{{"lx", 131}, {"zy", -40}, {"qz", 70000}, {"pl", 1000.9}};
    QJsonObject out{{"eq", QJsonArray{band}},
                    {"volume", 0x18123},
                    {"isMute", true},
                    {"mixer_switch", QJsonArray{1, 0, 2, 1}}};
    // Two output channels and no "inChannels" key. The bridge flags become bits, so 0, 1, 1 gives
    // 0x6, and the ninth bridgeSupports entry has no place in the byte and is dropped.
    QJsonObject scene{{"channels", QJsonArray{out, out}},
                      {"bridges", QJsonArray{0, 1, 1}},
                      {"bridgeSupports", QJsonArray{1, 0, 0, 0, 0, 0, 0, 0, 1}}};
    const AppVar img = jsonToAppVar(scene);
    QCOMPARE(int(img.outChannelCount), 2);
    QCOMPARE(int(img.out[1].bands[0].kind), 131); // kind 3, bypassed
    QCOMPARE(int(img.out[1].bands[0].gain), -40);
    QCOMPARE(int(img.out[1].bands[0].q), 70000 & 0xFFFF);
    QCOMPARE(int(img.out[1].bands[0].freq), 1000);
    // The low 15 bits of 0x18123 are 0x0123; the mute flag supplies bit 15, not the number in the
    // file.
    QCOMPARE(int(img.out[0].levelWord), 0x8000 | 0x0123);
    // Elements 0 and 3 are 1 and give bits 0 and 3; the 2 in between counts as off.
    QCOMPARE(img.out[0].mixerSwitches, quint32(0x9)); // only elements equal to 1
    QCOMPARE(int(img.bridgeWord), 0x6);
    QCOMPARE(int(img.bridgeSupports), 0x1);
    // No inputs in the file: sixteen default records named as channels.
    QCOMPARE(int(img.inChannelCount), 0);
    for (int c = 0; c < 16; ++c) {
        QCOMPARE(QByteArray(img.in[c].name), QByteArray("CH") + QByteArray::number(c + 1));
        QCOMPARE(int(img.in[c].bands[9].freq), 20000);
        // Gain codes run from 0 for +15 dB to 300 for -15 dB, which puts the default 150 in the
        // middle.
        QCOMPARE(int(img.in[c].bands[9].gain), 150);
        QCOMPARE(int(img.in[c].bands[9].q), 432);
    }
    // The defaults stop after sixteen inputs; the next record stays zero.
    QCOMPARE(int(img.in[16].bands[0].freq), 0);
}

using Edit = void (*)(QJsonObject &root);
using ObjectEdit = std::function<void(QJsonObject &)>;

// Edits scene 3 of a whole-device file, or the scene of a single-scene file.
static void editScene(QJsonObject &root, const ObjectEdit &f)
{
    // A single-scene file holds the scene itself under "prefs", a whole-device file an array of
    // scenes, so one edit serves both forms.
    if (root["prefs"].isObject()) {
        QJsonObject s = root["prefs"].toObject();
        f(s);
        root["prefs"] = s;
        return;
    }
    QJsonArray a = root["prefs"].toArray();
    // JSON values are copied out, so the changed scene has to be put back into the array and the
    // array into the root, or the edit would be lost. Index 2 is the scene that loads into image
    // 3.
    QJsonObject s = a[2].toObject();
    f(s);
    a[2] = s;
    root["prefs"] = a;
}

// Takes the array out, changes one element and writes both back, as each level is a copy. The
// element has to exist, as it is addressed by index.
static void editElement(QJsonObject &o, const char *key, int index, const ObjectEdit &f)
{
    QJsonArray a = o[QLatin1String(key)].toArray();
    QJsonObject e = a[index].toObject();
    f(e);
    a[index] = e;
    o[QLatin1String(key)] = a;
}

// Channel c of "channels" or "inChannels".
static void editChannel(QJsonObject &root, const char *key, int c, const ObjectEdit &f)
{
    editScene(root, [&](QJsonObject &s) { editElement(s, key, c, f); });
}

// Nests the helpers: scene, then channel, then band, each writing its changed copy back to the
// level above.
static void editBand(QJsonObject &root, const char *key, int c, int b, const ObjectEdit &f)
{
    editChannel(root, key, c, [&](QJsonObject &ch) { editElement(ch, "eq", b, f); });
}

static void resize(QJsonObject &o, const char *key, int size)
{
    QJsonArray a = o[QLatin1String(key)].toArray();
    while (a.size() > size)
        a.removeLast();
    // New elements are copies of the first one and therefore well formed, so a file made too long
    // this way is refused for its count alone. The array must not be empty.
    while (a.size() < size)
        a.append(a[0]);
    o[QLatin1String(key)] = a;
}

// Replaces an existing element; the index must lie within the array.
static void setElement(QJsonObject &o, const char *key, int index, const QJsonValue &v)
{
    QJsonArray a = o[QLatin1String(key)].toArray();
    a[index] = v;
    o[QLatin1String(key)] = a;
}

// How a refused file is given: as written by the row, not at all, as a
// folder, or as a file that would load but for its size.
enum FileForm { Written, Missing, Folder, Huge };

static const QString BadFile = QStringLiteral("场景文件已损坏或格式错误,加载失败！");

// Each row damages one thing in a file that would load otherwise, so a refusal can be put down to
// that change. A row that gives a text has it written as it stands, and its edit is not used. The
// message column separates three cases: a file that cannot be read, a file of another model, and
// damaged contents, which is the default.
void TestSceneFile::badFileChangesNothing_data()
{
    QTest::addColumn<bool>("wholeDevice");
    QTest::addColumn<QByteArray>("text"); // used when not empty
    QTest::addColumn<void *>("edit");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("message");
    // The edits capture nothing and so convert to plain function pointers, which the table then
    // carries as void pointers.
    auto row = [](const char *name, bool whole, Edit e, const QByteArray &text = QByteArray(),
                  FileForm form = Written, const QString &message = BadFile) {
        QTest::newRow(name) << whole << text << reinterpret_cast<void *>(e) << int(form) << message;
    };
    auto none = [](QJsonObject &) {};
    const QString unreadable = QStringLiteral("无法读取场景文件,加载失败！");
    row("missing file", true, none, QByteArray(), Missing, unreadable);
    row("single: missing file", false, none, QByteArray(), Missing, unreadable);
    row("a folder", true, none, QByteArray(), Folder, unreadable);
    row("single: a folder", false, none, QByteArray(), Folder, unreadable);
    // A good file padded past the bound: refused before it is read.
    row("larger than 16 MB", true, none, QByteArray(), Huge);
    row("malformed JSON", true, none, "{\"prefs\": [");
    row("not an object", true, none, "[1, 2]");
    row("single: malformed JSON", false, none, "{\"prefs\": {");
    row("single: empty scene", false, none, "{\"ProductModel\":\"F5    01\",\"prefs\":{}}");
    // A missing or non-text model is reported as a damaged file, while a well-formed text of
    // another model gets a message of its own.
    row("no ProductModel", true, [](QJsonObject &r) { r.remove("ProductModel"); });
    row("ProductModel a number", true, [](QJsonObject &r) { r["ProductModel"] = 5; });
    const QString otherModel = QStringLiteral("场景文件型号错误,加载失败！");
    row(
            "other model", true, [](QJsonObject &r) { r["ProductModel"] = "W47   01"; },
            QByteArray(), Written, otherModel);
    row(
            "single: other model", false, [](QJsonObject &r) { r["ProductModel"] = "R3    01"; },
            QByteArray(), Written, otherModel);
    row("no prefs", true, [](QJsonObject &r) { r.remove("prefs"); });
    row("prefs an object", true, [](QJsonObject &r) { r["prefs"] = r["prefs"].toArray()[0]; });
    row("single: prefs an array", false,
        [](QJsonObject &r) { r["prefs"] = QJsonArray{r["prefs"]}; });
    row("no scenes", true, [](QJsonObject &r) { r["prefs"] = QJsonArray(); });
    // One scene too few is not tested alone: both two and seven are refused, as a whole-device
    // file has six.
    row("two scenes", true, [](QJsonObject &r) { resize(r, "prefs", 2); });
    row("seven scenes", true, [](QJsonObject &r) { resize(r, "prefs", 7); });
    row("scene not an object", true, [](QJsonObject &r) { setElement(r, "prefs", 2, 7); });

    // Keys the tool writes, missing.
    row("no channels", true,
        [](QJsonObject &r) { editScene(r, [](QJsonObject &s) { s.remove("channels"); }); });
    row("single: no inChannels", false,
        [](QJsonObject &r) { editScene(r, [](QJsonObject &s) { s.remove("inChannels"); }); });
    row("no master level", true,
        [](QJsonObject &r) { editScene(r, [](QJsonObject &s) { s.remove("masterLevel"); }); });
    row("no scene name", true,
        [](QJsonObject &r) { editScene(r, [](QJsonObject &s) { s.remove("name"); }); });
    row("no link groups", true,
        [](QJsonObject &r) { editScene(r, [](QJsonObject &s) { s.remove("linkGroups"); }); });
    row("channel without eq", true, [](QJsonObject &r) {
        editChannel(r, "channels", 4, [](QJsonObject &ch) { ch.remove("eq"); });
    });
    row("single: channel without isMute", false, [](QJsonObject &r) {
        editChannel(r, "channels", 0, [](QJsonObject &ch) { ch.remove("isMute"); });
    });
    row("channel without cut", true, [](QJsonObject &r) {
        editChannel(r, "channels", 9, [](QJsonObject &ch) { ch.remove("cut"); });
    });
    row("cut without a slope", true, [](QJsonObject &r) {
        editChannel(r, "channels", 1, [](QJsonObject &ch) {
            QJsonObject cut = ch["cut"].toObject();
            cut.remove("dq_xl");
            ch["cut"] = cut;
        });
    });
    row("input without volume", true, [](QJsonObject &r) {
        editChannel(r, "inChannels", 7, [](QJsonObject &ch) { ch.remove("volume"); });
    });
    row("band without gain", true, [](QJsonObject &r) {
        editBand(r, "channels", 2, 30, [](QJsonObject &b) { b.remove("zy"); });
    });

    // Record and array counts other than the model's and the tool's.
    row("nine channels", true,
        [](QJsonObject &r) { editScene(r, [](QJsonObject &s) { resize(s, "channels", 9); }); });
    row("eleven channels", true,
        [](QJsonObject &r) { editScene(r, [](QJsonObject &s) { resize(s, "channels", 11); }); });
    // One more than the sixteen output records an image has room for.
    row("seventeen channels", true,
        [](QJsonObject &r) { editScene(r, [](QJsonObject &s) { resize(s, "channels", 17); }); });
    row("single: seven inputs", false,
        [](QJsonObject &r) { editScene(r, [](QJsonObject &s) { resize(s, "inChannels", 7); }); });
    row("twenty-three inputs", true,
        [](QJsonObject &r) { editScene(r, [](QJsonObject &s) { resize(s, "inChannels", 23); }); });
    row("32 bands", true, [](QJsonObject &r) {
        editChannel(r, "channels", 3, [](QJsonObject &ch) { resize(ch, "eq", 32); });
    });
    row("30 bands", true, [](QJsonObject &r) {
        editChannel(r, "channels", 3, [](QJsonObject &ch) { resize(ch, "eq", 30); });
    });
    row("23 mixer volumes", true, [](QJsonObject &r) {
        editChannel(r, "channels", 5, [](QJsonObject &ch) { resize(ch, "mixer_volume", 23); });
    });

    // Types.
    row("channels not an array", true,
        [](QJsonObject &r) { editScene(r, [](QJsonObject &s) { s["channels"] = 10; }); });
    row("band frequency a text", true, [](QJsonObject &r) {
        editBand(r, "channels", 0, 4, [](QJsonObject &b) { b["pl"] = "1000"; });
    });
    row("name a number", true,
        [](QJsonObject &r) { editScene(r, [](QJsonObject &s) { s["name"] = 3; }); });
    row("single: isMute a text", false, [](QJsonObject &r) {
        editChannel(r, "inChannels", 1, [](QJsonObject &ch) { ch["isMute"] = "true"; });
    });
    row("single: cut not an object", false, [](QJsonObject &r) {
        editChannel(r, "channels", 1, [](QJsonObject &ch) { ch["cut"] = QJsonArray(); });
    });
    row("fractional frequency", true, [](QJsonObject &r) {
        editBand(r, "channels", 0, 4, [](QJsonObject &b) { b["pl"] = 1000.5; });
    });

    // What the tool never sends.
    row("gain above +15 dB", true, [](QJsonObject &r) {
        // The code counts downwards from +15 dB, so -1 lies above the upper limit, and 301 in the
        // next row lies below the lower one.
        editBand(r, "channels", 6, 12, [](QJsonObject &b) { b["zy"] = -1; });
    });
    row("single: gain below -15 dB", false, [](QJsonObject &r) {
        editBand(r, "inChannels", 2, 3, [](QJsonObject &b) { b["zy"] = 301; });
    });
    // One step past the limit of 1000. Output delays are held to it; an input's delay word is not,
    // as a row of fieldValuesLoad shows.
    row("delay beyond the editors' limit", true, [](QJsonObject &r) {
        editChannel(r, "channels", 3, [](QJsonObject &ch) { ch["delay"] = 1001; });
    });
    row("single: output delay beyond the limit", false, [](QJsonObject &r) {
        editChannel(r, "channels", 9, [](QJsonObject &ch) { ch["delay"] = 2000; });
    });

    // Values that do not fit their field of the image.
    row("mixer switch 2", true, [](QJsonObject &r) {
        editChannel(r, "channels", 2,
                    [](QJsonObject &ch) { setElement(ch, "mixer_switch", 0, 2); });
    });
    row("Q code beyond 16 bits", true, [](QJsonObject &r) {
        editBand(r, "channels", 0, 0, [](QJsonObject &b) { b["qz"] = 65536; });
    });
    row("negative band frequency", true, [](QJsonObject &r) {
        editBand(r, "inChannels", 0, 9, [](QJsonObject &b) { b["pl"] = -1; });
    });
    row("band kind beyond a byte", true, [](QJsonObject &r) {
        editBand(r, "channels", 1, 1, [](QJsonObject &b) { b["lx"] = 256; });
    });
    // Bit 15 of the level word is the mute flag, which has its own key, so a volume may use just
    // the lower 15 bits.
    row("channel level beyond 15 bits", true, [](QJsonObject &r) {
        editChannel(r, "channels", 2, [](QJsonObject &ch) { ch["volume"] = 0x8000; });
    });
    row("mixer volume beyond a byte", true, [](QJsonObject &r) {
        editChannel(r, "channels", 2,
                    [](QJsonObject &ch) { setElement(ch, "mixer_volume", 23, 256); });
    });
    row("slope beyond a byte", true, [](QJsonObject &r) {
        editChannel(r, "channels", 7, [](QJsonObject &ch) {
            QJsonObject cut = ch["cut"].toObject();
            cut["dq_xl"] = 256;
            ch["cut"] = cut;
        });
    });
    row("filter frequency beyond 16 bits", true, [](QJsonObject &r) {
        editChannel(r, "channels", 7, [](QJsonObject &ch) {
            QJsonObject cut = ch["cut"].toObject();
            cut["gq_pl"] = 65536;
            ch["cut"] = cut;
        });
    });
    row("master level beyond 15 bits", true,
        [](QJsonObject &r) { editScene(r, [](QJsonObject &s) { s["masterLevel"] = 0x8000; }); });
    row("music source beyond a byte", true,
        [](QJsonObject &r) { editScene(r, [](QJsonObject &s) { s["inputSource"] = 256; }); });
    row("current scene negative", true,
        [](QJsonObject &r) { editScene(r, [](QJsonObject &s) { s["currentSoundEffect"] = -1; }); });
    row("link mask beyond 16 bits", true, [](QJsonObject &r) {
        editScene(r, [](QJsonObject &s) { setElement(s, "linkGroups", 0, 0x10000); });
    });
    row("display set beyond 16 bits", true, [](QJsonObject &r) {
        editScene(r, [](QJsonObject &s) { s["inChDisplaySet"] = 0x10000; });
    });
    // Index 8 would be bit 8 of a one-byte field. The conversion drops such an entry, but the
    // loader refuses the file.
    row("bridgeable pair beyond the byte", true, [](QJsonObject &r) {
        editScene(r, [](QJsonObject &s) { setElement(s, "bridgeSupports", 8, 1); });
    });
}

void TestSceneFile::badFileChangesNothing()
{
    QFETCH(bool, wholeDevice);
    QFETCH(QByteArray, text);
    QFETCH(void *, edit);
    QFETCH(int, form);
    QFETCH(QString, message);
    LinkHarness link(Model::F5);
    QVERIFY(link.linkUp());
    QString file = path(wholeDevice ? "bad.ini" : "bad.txt");
    // The rows share the folder, so a file of an earlier row must go first; otherwise the
    // missing-file row would find one.
    QFile::remove(file);
    if (form == Folder) {
        file = path(wholeDevice ? "folder.ini" : "folder.txt");
        QVERIFY(QDir().mkpath(file));
    } else if (form == Missing) {
        QVERIFY(!QFile::exists(file));
    } else if (text.isEmpty()) {
        // Six good scenes built from the linked model, or the first of them alone for the single
        // form, before the row's edit is applied.
        QJsonObject root = wholeDeviceFile(6);
        if (!wholeDevice)
            root["prefs"] = root["prefs"].toArray()[0];
        reinterpret_cast<Edit>(edit)(root);
        QVERIFY(writeJson(file, root));
        // Spaces after the closing brace leave the JSON valid, so the size, one byte over the
        // limit, is the sole reason to refuse the file.
        if (form == Huge) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::Append));
            QVERIFY(f.write(QByteArray(int(MaxSceneFileBytes + 1 - f.size()), ' ')) > 0);
        }
    } else {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Copies of everything a load could touch: the live state, the scene images and the scene
    // names. They are taken after the link-up and compared at the end.
    const AppVar live = liveAppVar;
    QVector<QByteArray> images;
    for (int p = 0; p < AppVarLimits::SceneCount; ++p)
        images.append(bytesOf(link.comm().image(p), 0, sizeof(AppVar)));
    const QByteArray names(&sceneNames[0][0], sizeof sceneNames);
    QSignalSpy rejected(&link.comm(), &DSPCommunicator::sceneFileRejected);
    QSignalSpy ready(&link.comm(), &DSPCommunicator::initUsbReady);
    // Forgets the traffic of the link-up, so that the write count below covers just the load.
    link.amp().clearLog();

    const bool loaded = wholeDevice ? link.comm().loadPrefsFromFile(file)
                                    : link.comm().loadSinglePrefFromFile(file);
    // Runs the link on after the refusal, so that a write queued by mistake would reach the
    // emulator and be counted.
    link.pump([] { return false; }, 1000);

    QVERIFY(!loaded);
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(rejected.first().at(0).toString(), message);
    QCOMPARE(ready.count(), 0);
    QCOMPARE(link.writesReceived(), 0);
    QVERIFY(std::memcmp(&live, &liveAppVar, sizeof live) == 0);
    for (int p = 0; p < AppVarLimits::SceneCount; ++p)
        QVERIFY(bytesOf(link.comm().image(p), 0, sizeof(AppVar)) == images[p]);
    QCOMPARE(QByteArray(&sceneNames[0][0], sizeof sceneNames), names);
    QCOMPARE(link.comm().transferState(), DSPCommunicator::TransferState::Idle);
}

// The counterpart to the refused files: odd values that still fit their field. The loader checks
// width, not whether a control can set the value; gains and output delays are held to tighter
// limits.
void TestSceneFile::fieldValuesLoad_data()
{
    QTest::addColumn<bool>("wholeDevice");
    QTest::addColumn<void *>("edit");
    auto row = [](const char *name, bool whole, Edit e) {
        QTest::newRow(name) << whole << reinterpret_cast<void *>(e);
    };
    // Values no control sets, which the device may report all the same: the
    // tool's file of such a state loads.
    row("Q 0", true,
        [](QJsonObject &r) { editBand(r, "channels", 0, 0, [](QJsonObject &b) { b["qz"] = 0; }); });
    row("Q code 65535", true, [](QJsonObject &r) {
        editBand(r, "channels", 0, 0, [](QJsonObject &b) { b["qz"] = 65535; });
    });
    row("band frequency 0", true, [](QJsonObject &r) {
        editBand(r, "inChannels", 0, 9, [](QJsonObject &b) { b["pl"] = 0; });
    });
    row("single: band at 10 Hz", false, [](QJsonObject &r) {
        editBand(r, "channels", 4, 0, [](QJsonObject &b) { b["pl"] = 10; });
    });
    row("band frequency 65535 Hz", true, [](QJsonObject &r) {
        editBand(r, "channels", 8, 30, [](QJsonObject &b) { b["pl"] = 65535; });
    });
    row("band kind 6", true,
        [](QJsonObject &r) { editBand(r, "channels", 1, 1, [](QJsonObject &b) { b["lx"] = 6; }); });
    // 0xFF is the bypass bit 0x80 together with kind 127.
    row("bypassed band kind 127", true, [](QJsonObject &r) {
        editBand(r, "channels", 1, 1, [](QJsonObject &b) { b["lx"] = 0xFF; });
    });
    row("single: level word 0x7FFF", false, [](QJsonObject &r) {
        editChannel(r, "channels", 2, [](QJsonObject &ch) { ch["volume"] = 0x7FFF; });
    });
    // An input's delay word has no editor; the defaults put 0x4000 there.
    row("input delay word 0x4000", true, [](QJsonObject &r) {
        editChannel(r, "inChannels", 3, [](QJsonObject &ch) { ch["delay"] = 0x4000; });
    });
    row("mixer volume 100", true, [](QJsonObject &r) {
        editChannel(r, "channels", 2,
                    [](QJsonObject &ch) { setElement(ch, "mixer_volume", 23, 100); });
    });
    row("filter type 3", true, [](QJsonObject &r) {
        editChannel(r, "channels", 7, [](QJsonObject &ch) {
            QJsonObject cut = ch["cut"].toObject();
            cut["gq"] = 3;
            ch["cut"] = cut;
        });
    });
    row("single: slope 12", false, [](QJsonObject &r) {
        editChannel(r, "channels", 7, [](QJsonObject &ch) {
            QJsonObject cut = ch["cut"].toObject();
            cut["dq_xl"] = 12;
            ch["cut"] = cut;
        });
    });
    row("master level 0x7FFF", true,
        [](QJsonObject &r) { editScene(r, [](QJsonObject &s) { s["masterLevel"] = 0x7FFF; }); });
    row("single: high-level volume 127", false,
        [](QJsonObject &r) { editScene(r, [](QJsonObject &s) { s["hiLevelVolume"] = 127; }); });
    row("music source 9", true,
        [](QJsonObject &r) { editScene(r, [](QJsonObject &s) { s["inputSource"] = 9; }); });
    row("single: music source 200", false,
        [](QJsonObject &r) { editScene(r, [](QJsonObject &s) { s["inputSource"] = 200; }); });
    row("scene byte 9", true,
        [](QJsonObject &r) { editScene(r, [](QJsonObject &s) { s["currentSoundEffect"] = 9; }); });
    // Bit 10 stands for an eleventh channel, where this model has ten outputs in bits 0 to 9.
    row("link to an eleventh channel", true, [](QJsonObject &r) {
        editScene(r, [](QJsonObject &s) { setElement(s, "linkGroups", 0, 0x400); });
    });
    row("delay group of a sixteenth channel", true, [](QJsonObject &r) {
        editScene(r, [](QJsonObject &s) { setElement(s, "delayLinkGroups", 15, 0xFFFF); });
    });
    row("display set beyond the inputs", true,
        [](QJsonObject &r) { editScene(r, [](QJsonObject &s) { s["inChDisplaySet"] = 0xFFFF; }); });
    // Index 7 is the eighth pair, while ten outputs make five pairs.
    row("bridge of a pair that cannot be bridged", true, [](QJsonObject &r) {
        editScene(r, [](QJsonObject &s) { setElement(s, "bridges", 7, 1); });
    });
    row("bridgeable pair beyond the channels", true, [](QJsonObject &r) {
        editScene(r, [](QJsonObject &s) { setElement(s, "bridgeSupports", 7, 1); });
    });
    row("five subwoofer channels", true, [](QJsonObject &r) {
        editScene(r, [](QJsonObject &s) {
            for (int i = 0; i < 5; ++i)
                setElement(s, "subWooferValues", i, 1);
        });
    });
    row("subwoofer channel sixteen", true, [](QJsonObject &r) {
        editScene(r, [](QJsonObject &s) { setElement(s, "subWooferValues", 15, 1); });
    });
}

// Such a file loads, and its scene holds the value as the file gives it.
void TestSceneFile::fieldValuesLoad()
{
    QFETCH(bool, wholeDevice);
    QFETCH(void *, edit);
    LinkHarness link(Model::F5);
    QVERIFY(link.linkUp());
    const QString file = path(wholeDevice ? "values.ini" : "values.txt");
    QJsonObject root = wholeDeviceFile(6);
    if (!wholeDevice)
        root["prefs"] = root["prefs"].toArray()[0];
    reinterpret_cast<Edit>(edit)(root);
    QVERIFY(writeJson(file, root));
    QSignalSpy rejected(&link.comm(), &DSPCommunicator::sceneFileRejected);

    QVERIFY(wholeDevice ? link.comm().loadPrefsFromFile(file)
                        : link.comm().loadSinglePrefFromFile(file));
    QCOMPARE(rejected.count(), 0);
    QJsonObject given
            = wholeDevice ? root["prefs"].toArray()[2].toObject() : root["prefs"].toObject();
    // The edit went into array element 2, which loads as image 3; a single scene goes into the
    // live state instead.
    QJsonObject loaded = appVarToJson(wholeDevice ? link.comm().image(3) : liveAppVar);
    // A single scene keeps the connected device's own identity.
    for (const char *key : {"deviceId", "deviceModel", "deviceNo", "deviceDate", "deviceVersion"}) {
        given.remove(QLatin1String(key));
        loaded.remove(QLatin1String(key));
    }
    // Compared as JSON, so a value changed, dropped or added anywhere else in the scene fails the
    // row too.
    QCOMPARE(loaded, given);
}

// The first two numbers go into the file, the last two are expected in the image. The rows sit on
// both sides of each limit: 19 becomes 20 and 20001 becomes 20000, while 20 and 20000 stay.
void TestSceneFile::crossoverFrequenciesComeIntoRange_data()
{
    QTest::addColumn<bool>("wholeDevice");
    QTest::addColumn<int>("hp");
    QTest::addColumn<int>("lp");
    QTest::addColumn<int>("hpHeld");
    QTest::addColumn<int>("lpHeld");
    QTest::newRow("high-pass 65535 Hz") << true << 65535 << 5000 << 20000 << 5000;
    QTest::newRow("high-pass 0 Hz") << true << 0 << 5000 << 20 << 5000;
    QTest::newRow("single: high-pass 0 Hz") << false << 0 << 5000 << 20 << 5000;
    QTest::newRow("single: low-pass 30000 Hz") << false << 80 << 30000 << 80 << 20000;
    QTest::newRow("single: 5 and 65535 Hz") << false << 5 << 65535 << 20 << 20000;
    QTest::newRow("19 and 20001 Hz") << true << 19 << 20001 << 20 << 20000;
    QTest::newRow("single: 20 and 20000 Hz") << false << 20 << 20000 << 20 << 20000;
}

// A file's crossover frequency outside 20..20000 Hz loads brought into range;
// the rest of the scene as the file gives it.
void TestSceneFile::crossoverFrequenciesComeIntoRange()
{
    QFETCH(bool, wholeDevice);
    QFETCH(int, hp);
    QFETCH(int, lp);
    QFETCH(int, hpHeld);
    QFETCH(int, lpHeld);
    LinkHarness link(Model::F5);
    QVERIFY(link.linkUp());
    const QString file = path(wholeDevice ? "crossover.ini" : "crossover.txt");
    QJsonObject root = wholeDeviceFile(6);
    if (!wholeDevice)
        root["prefs"] = root["prefs"].toArray()[0];
    // Channel 7 has its high-pass frequency under "gq_pl" and its low-pass frequency under
    // "dq_pl".
    editChannel(root, "channels", 7, [&](QJsonObject &ch) {
        QJsonObject cut = ch["cut"].toObject();
        cut["gq_pl"] = hp;
        cut["dq_pl"] = lp;
        ch["cut"] = cut;
    });
    QVERIFY(writeJson(file, root));
    QSignalSpy rejected(&link.comm(), &DSPCommunicator::sceneFileRejected);

    QVERIFY(wholeDevice ? link.comm().loadPrefsFromFile(file)
                        : link.comm().loadSinglePrefFromFile(file));
    QCOMPARE(rejected.count(), 0);
    const AppVar &loaded = wholeDevice ? link.comm().image(3) : liveAppVar;
    QCOMPARE(int(loaded.out[7].hpFreq), hpHeld);
    QCOMPARE(int(loaded.out[7].lpFreq), lpHeld);
    QJsonObject given
            = wholeDevice ? root["prefs"].toArray()[2].toObject() : root["prefs"].toObject();
    QJsonObject read = appVarToJson(loaded);
    for (const char *key : {"deviceId", "deviceModel", "deviceNo", "deviceDate", "deviceVersion"}) {
        given.remove(QLatin1String(key));
        read.remove(QLatin1String(key));
    }
    // The expected scene gets the adjusted frequencies, so that the comparison proves nothing else
    // in it was changed.
    editElement(given, "channels", 7, [&](QJsonObject &ch) {
        QJsonObject cut = ch["cut"].toObject();
        cut["gq_pl"] = hpHeld;
        cut["dq_pl"] = lpHeld;
        ch["cut"] = cut;
    });
    QCOMPARE(read, given);
}

void TestSceneFile::filesOfAnyImageLoad_data()
{
    addModelRows();
}

// UTF-8 text of at most `maxBytes` bytes, in characters of one to four
// bytes, zero-padded to the field's `width`.
static void randomText(std::mt19937 &rng, char *field, int width, int maxBytes)
{
    static const char *const pieces[]
            = {"A", "z", "7", " ", "\xC3\xA4", "\xE4\xB8\xAD", "\xF0\x9F\x8E\xB5"};
    QByteArray text;
    // A target between 0 and maxBytes, so empty names occur as well. The last piece may pass the
    // target but not maxBytes.
    const int length = int(rng() % unsigned(maxBytes + 1));
    while (text.size() < length) {
        const QByteArray piece(pieces[rng() % 7]);
        // Stops before a character that would not fit, so the text does not end in half a
        // character. With 7 bytes used and a limit of 10, a four-byte piece ends the text at 7.
        if (text.size() + piece.size() > maxBytes)
            break;
        text += piece;
    }
    std::memset(field, 0, size_t(width));
    std::memcpy(field, text.constData(), size_t(text.size()));
}

// An image a device may report, seeded: every field any value of its width;
// EQ gains, crossover frequencies and output delays as the tool takes them in
// (it cuts others);
// texts UTF-8, as the files carry them.  What a file does not carry is as its
// reader leaves it.
static AppVar randomImage(std::mt19937 &rng, int outs, int ins, int delayLimit)
{
    AppVar img;
    auto *raw = reinterpret_cast<quint8 *>(&img);
    // Random bytes in the whole image first; the lines below then narrow just those fields that a
    // file does not carry or that loading limits.
    for (size_t i = 0; i < sizeof img; ++i)
        raw[i] = quint8(rng());
    img.flags &= AppVarFlags::HiLevelMixed;
    img.bridgeWord &= 0xFF;
    std::memset(img.unused, 0, sizeof img.unused);
    std::memset(img.thresholds, 0, sizeof img.thresholds);
    // Gains are drawn from 0 to MaxCode, since a code outside is refused by the loader and the
    // property would not hold.
    auto sendable = [&](EqBandRecord *bands, int count) {
        for (int b = 0; b < count; ++b)
            bands[b].gain = qint16(rng() % (SentGain::MaxCode + 1));
    };
    for (int c = 0; c < AppVarLimits::MaxOutputs; ++c) {
        OutChannelRecord &r = img.out[c];
        // Records beyond the model's channels are zeroed, as a file holds none of them and they
        // read back as zero.
        if (c >= outs) {
            std::memset(&r, 0, sizeof r);
            continue;
        }
        sendable(r.bands, AppVarLimits::OutputBands);
        r.hpFreq = quint16(20 + rng() % 19981);
        r.lpFreq = quint16(20 + rng() % 19981);
        // Any top bit, with a delay from 0 to the model's limit. The delay word of an input keeps
        // its random bits, because no limit applies to it.
        r.phaseDelayWord = quint16((rng() & 0x8000) | rng() % unsigned(delayLimit + 1));
        randomText(rng, r.name, AppVarLimits::ChannelNameSize, AppVarLimits::ChannelNameSize);
        std::memset(r.unused, 0, sizeof r.unused);
    }
    for (int c = 0; c < AppVarLimits::MaxInputs; ++c) {
        InChannelRecord &r = img.in[c];
        if (c >= ins) {
            std::memset(&r, 0, sizeof r);
            continue;
        }
        sendable(r.bands, AppVarLimits::InputBands);
        randomText(rng, r.name, AppVarLimits::ChannelNameSize, AppVarLimits::ChannelNameSize);
        std::memset(r.unused, 0, sizeof r.unused);
    }
    img.outChannelCount = quint8(outs);
    img.inChannelCount = quint8(ins);
    // The field is 20 bytes wide but its text is shorter, as the last byte of a scene name stays
    // zero.
    randomText(rng, img.name, AppVarLimits::SceneNameSize, AppVarLimits::SceneNameText);
    // One byte less than the width, so these texts keep a closing zero.
    for (char *field : {img.deviceModel, img.deviceNo, img.deviceDate})
        randomText(rng, field, 20, 19);
    for (char *field : {img.deviceVersion, img.softwareVersion})
        randomText(rng, field, 30, 29);
    return img;
}

// Scenes images 1 to 6 of which a test sets.
class SceneProbe : public DSPCommunicator
{
public:
    using DSPCommunicator::DSPCommunicator;
    // Puts an image straight into the communicator, without a device or a file. Number p matches
    // the preset number, so image 0 is not used for stored scenes.
    void setImage(int p, const AppVar &image) { images[p] = image; }
};

// The property: whatever image within its fields' domains the tool holds,
// the file it writes of it loads back, refused by nothing, to the same bytes.
void TestSceneFile::filesOfAnyImageLoad()
{
    QFETCH(quint32, model);
    const AmpProfile *amp = AmpProfile::forModel(model);
    QVERIFY(amp);
    const int limit = delayLimit(model);
    const QString all = path("any.ini");
    const QString one = path("any.txt");
    for (unsigned seed = 1; seed <= 2; ++seed) {
        // Mixing the model into the seed gives each model its own images. The seed named in a
        // failure text is enough to run the same images again.
        std::mt19937 rng(seed * 7919u + model);
        const AppVar live = randomImage(rng, amp->outputs, amp->inputs, limit);
        QVector<AppVar> scenes;
        {
            SceneProbe writer(unsigned(amp->outputs), unsigned(amp->inputs));
            // Assigned after the writer has been built, because the constructor overwrites channel
            // data in liveAppVar.
            liveAppVar = live;
            for (int p = 1; p <= 6; ++p) {
                scenes.append(randomImage(rng, amp->outputs, amp->inputs, limit));
                writer.setImage(p, scenes.last());
            }
            QVERIFY(writer.savePrefsToFile(all));
            QVERIFY(saveSingleSceneFile(one, liveAppVar));
        }
        const QString at = QStringLiteral("seed %1").arg(seed);

        // A fresh communicator reads the file, so that the images it ends up with can have come
        // from nowhere else.
        DSPCommunicator reader(unsigned(amp->outputs), unsigned(amp->inputs));
        // The rule accepts each code it is asked about, and the limit is the one the random delays
        // were drawn from.
        reader.setModelRules([](int) { return true; }, limit);
        liveAppVar = live; // the constructor puts the channel defaults in
        QSignalSpy rejected(&reader, &DSPCommunicator::sceneFileRejected);
        QVERIFY2(reader.loadPrefsFromFile(all), qPrintable(at));
        for (int p = 1; p <= 6; ++p) {
            const QByteArray want = bytesOf(scenes[p - 1], 0, sizeof(AppVar));
            const QByteArray got = bytesOf(reader.image(p), 0, sizeof(AppVar));
            // Goes byte by byte so that a failure tells seed, scene, offset and both values.
            for (int i = 0; i < want.size(); ++i) {
                if (want[i] != got[i])
                    QFAIL(qPrintable(QStringLiteral("%1, scene %2: byte %3 is %4, not %5")
                                             .arg(at)
                                             .arg(p)
                                             .arg(i)
                                             .arg(quint8(got[i]))
                                             .arg(quint8(want[i]))));
            }
            QCOMPARE(QByteArray(sceneNames[p], 20), QByteArray(scenes[p - 1].name, 20));
        }

        DSPCommunicator single(unsigned(amp->outputs), unsigned(amp->inputs));
        single.setModelRules([](int) { return true; }, limit);
        // The live state supplies the model text the file is checked against, so it has to be back
        // in place before the load.
        liveAppVar = live;
        QSignalSpy refused(&single, &DSPCommunicator::sceneFileRejected);
        QVERIFY2(single.loadSinglePrefFromFile(one), qPrintable(at));
        QVERIFY2(bytesOf(liveAppVar, 0, sizeof(AppVar)) == bytesOf(live, 0, sizeof(AppVar)),
                 qPrintable(at));
        QCOMPARE(rejected.count() + refused.count(), 0);
    }
}

// A state the device reports beyond what the controls set, saved by the tool
// (one scene and all six), loads again; gains and delays it never sends are
// cut as they come in, before they reach the file.
void TestSceneFile::deviceValuesSaveLoadable()
{
    LinkHarness link(Model::W47);
    link.comm().setModelRules([](int code) { return code <= 4; }, 1000);
    // Takes the image by value and returns a changed copy. It alters the last output and the last
    // input, 15 and 11, as well as scene-wide values, so the ends of the channel ranges are
    // covered too.
    auto wild = [](AppVar img) {
        img.currentSoundEffect = 9;
        img.hiLevelVolume = 100;
        img.inputSource = 9;
        img.masterLevelWord = 0xFFFF;
        OutChannelRecord &o = img.out[15];
        o.levelWord = 0x7FFF;
        // Kind 6, 10 Hz, gain code 400 and Q code 5. Of these, just the gain is cut on the way in,
        // to 300; the others are kept as reported.
        o.bands[0] = {6, 10, 400, 5};
        o.bands[30].gain = -20;
        o.mixerVolumes[23] = 100;
        o.lpSlope = 12;
        o.phaseDelayWord = 0x8000 | 2000;
        img.in[11].phaseDelayWord = 0x4000 | 1500;
        img.in[11].bands[9].gain = 32767;
        return img;
    };
    // Preset 0 is the current scene, read at link-up; preset 4 comes in later through the fetch.
    // Both ways of taking data in have to cut it.
    link.amp().setImage(0, wild(link.amp().image(0)));
    link.amp().setImage(4, wild(link.amp().image(4)));
    QVERIFY(link.linkUp());

    // The limits at work: gain 400 and 32767 become 300, gain -20 becomes 0, and an output delay
    // of 2000 becomes 1000 with its top bit kept.
    auto holdsTheCutValues = [](const AppVar &img) {
        QCOMPARE(int(img.currentSoundEffect), 9);
        QCOMPARE(int(img.inputSource), 9);
        QCOMPARE(int(img.masterLevelWord), 0xFFFF);
        QCOMPARE(int(img.out[15].levelWord), 0x7FFF);
        QCOMPARE(int(img.out[15].bands[0].freq), 10);
        QCOMPARE(int(img.out[15].bands[0].gain), 300);
        QCOMPARE(int(img.out[15].bands[0].q), 5);
        QCOMPARE(int(img.out[15].bands[30].gain), 0);
        QCOMPARE(int(img.out[15].lpSlope), 12);
        QCOMPARE(int(img.out[15].phaseDelayWord), 0x8000 | 1000);
        QCOMPARE(int(img.in[11].phaseDelayWord), 0x4000 | 1500); // no editor: kept
        QCOMPARE(int(img.in[11].bands[9].gain), 300);
    };
    holdsTheCutValues(liveAppVar);
    // The checks inside the lambda return from the lambda alone, so a failure has to be looked up
    // here.
    if (QTest::currentTestFailed())
        return;
    const QString one = path("wild.txt");
    const QString all = path("wild.ini");
    QVERIFY(saveSingleSceneFile(one, liveAppVar));
    QSignalSpy fetch(&link.comm(), &DSPCommunicator::fetchPrefsUpdated);
    QVERIFY(link.comm().dsp_fetch_prefs(all));
    QVERIFY(link.pump([&] { return seen(fetch); }));

    QSignalSpy rejected(&link.comm(), &DSPCommunicator::sceneFileRejected);
    QSignalSpy uploads(&link.comm(), &DSPCommunicator::uploadPrefsUpdated);
    QSignalSpy single(&link.comm(), &DSPCommunicator::UploadSinglePcToDsp);
    QVERIFY(link.comm().loadPrefsFromFile(all));
    holdsTheCutValues(link.comm().image(4));
    // The upload is pumped to its end before the next file is loaded, because loading that file
    // starts an upload of its own.
    QVERIFY(link.pump([&] { return seen(uploads); }));
    QVERIFY(link.comm().loadSinglePrefFromFile(one));
    holdsTheCutValues(liveAppVar);
    QVERIFY(link.pump([&] { return seen(single); }));
    QCOMPARE(rejected.count(), 0);
}

// The model text is compared over its first eight bytes, so a longer text with the same beginning
// is accepted. A shorter one differs within those eight and is refused.
void TestSceneFile::modelCheckUsesEightBytes_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("same") << "F5    01" << true;
    QTest::newRow("differs after eight") << "F5    01 revision B" << true;
    QTest::newRow("differs in the eighth") << "F5    02" << false;
    QTest::newRow("shorter") << "F5" << false;
}

void TestSceneFile::modelCheckUsesEightBytes()
{
    QFETCH(QString, model);
    QFETCH(bool, accepted);
    LinkHarness link(Model::F5);
    QVERIFY(link.linkUp());
    // One scene is enough here: its array is replaced by the scene itself, which is the
    // single-scene form.
    QJsonObject root = wholeDeviceFile(1);
    root["prefs"] = root["prefs"].toArray()[0];
    root["ProductModel"] = model;
    QVERIFY(writeJson(path("model.txt"), root));
    QCOMPARE(link.comm().loadSinglePrefFromFile(path("model.txt")), accepted);
}

// Fetches all six scenes into `all`, saves the live image into `one`, and
// loads both again on the same link, each to its upload's end.
static void ownFilesLoadAgain(LinkHarness &link, const QString &all, const QString &one)
{
    QSignalSpy fetch(&link.comm(), &DSPCommunicator::fetchPrefsUpdated);
    QVERIFY(link.comm().dsp_fetch_prefs(all));
    QVERIFY(link.pump([&] { return seen(fetch); }));
    // Saved after the fetch has ended, from the live state that the link-up read.
    QVERIFY(saveSingleSceneFile(one, liveAppVar));

    QSignalSpy rejected(&link.comm(), &DSPCommunicator::sceneFileRejected);
    QSignalSpy uploads(&link.comm(), &DSPCommunicator::uploadPrefsUpdated);
    QSignalSpy single(&link.comm(), &DSPCommunicator::UploadSinglePcToDsp);
    QVERIFY(link.comm().loadPrefsFromFile(all));
    // Each load starts an upload, and the next load waits for its end, so that no transfer meets a
    // running one.
    QVERIFY(link.pump([&] { return seen(uploads); }));
    QVERIFY(link.comm().loadSinglePrefFromFile(one));
    QVERIFY(link.pump([&] { return seen(single); }));
    QCOMPARE(rejected.count(), 0);
}

void TestSceneFile::ownFilesLoadWhateverTheModelText_data()
{
    QTest::addColumn<QByteArray>("modelText"); // the device's 0xF1 answer
    QTest::newRow("clean") << QByteArray("F5    01");
    // The length is given explicitly, since the zero byte would otherwise end the text after "F5".
    QTest::newRow("zero byte inside") << QByteArray("F5\0   01", 8);
    QTest::newRow("byte that is not UTF-8") << QByteArray("F5\xFF   01");
    // Twenty bytes leave no room for a closing zero. In the last row, a text kept to 19 bytes
    // would stop inside the sixth two-byte character.
    QTest::newRow("all 20 bytes used") << QByteArray("F5    01ABCDEFGHIJKL");
    QTest::newRow("character cut at the field's end")
            << QByteArray("F5    01\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84");
}

// Whatever model text the device reports, the files the tool writes while it
// is held (the fetch file and a single scene) load again on that device; a
// file of another model is still refused, before anything is sent.
void TestSceneFile::ownFilesLoadWhateverTheModelText()
{
    QFETCH(QByteArray, modelText);
    LinkHarness link(Model::F5);
    link.amp().setModelText(modelText);
    QVERIFY(link.linkUp());
    const QString all = path("model.ini");
    const QString one = path("model.txt");
    ownFilesLoadAgain(link, all, one);
    if (QTest::currentTestFailed())
        return;

    QSignalSpy rejected(&link.comm(), &DSPCommunicator::sceneFileRejected);
    for (const QString &file : {all, one}) {
        QJsonObject root = readJson(file);
        root["ProductModel"] = QStringLiteral("W47   01");
        const QString other = path("other-model.json");
        QVERIFY(writeJson(other, root));
        // Cleared for each file, so the count of zero writes below speaks of this load alone.
        link.amp().clearLog();
        const bool whole = file == all;
        QVERIFY(!(whole ? link.comm().loadPrefsFromFile(other)
                        : link.comm().loadSinglePrefFromFile(other)));
        // The spy lives across both rounds, so its count adds up: one refusal after the
        // whole-device file, two after the single scene.
        QCOMPARE(rejected.count(), whole ? 1 : 2);
        QCOMPARE(rejected.last().at(0).toString(), QStringLiteral("场景文件型号错误,加载失败！"));
        link.pump([] { return false; }, 300);
        QCOMPARE(link.writesReceived(), 0);
    }
    QVERIFY2(link.amp().violations().isEmpty(), link.emulator().violationText());
}

void TestSceneFile::wholeDeviceRoundTrip()
{
    const QString file = path("device.ini");
    QVector<AppVar> scenes;
    {
        LinkHarness first(Model::F5);
        for (int p = 1; p <= 6; ++p) {
            // Presets 1 to 6 get seeds 11 to 16, so each scene is different and an exchange of two
            // would show.
            scenes.append(sceneImage(10 + p));
            first.amp().setImage(p, scenes.last());
        }
        QVERIFY(first.linkUp());
        QSignalSpy fetch(&first.comm(), &DSPCommunicator::fetchPrefsUpdated);
        QVERIFY(first.comm().dsp_fetch_prefs(file));
        QVERIFY(first.pump([&] { return seen(fetch); }));
        // Six presets of 87 chunks make 522 steps, followed by a single end signal.
        QCOMPARE(count(fetch, false), 6 * Chunks);
        QCOMPARE(count(fetch, true), 1);
        QCOMPARE(readJson(file)["prefs"].toArray().size(), 6);
        QCOMPARE(readJson(file)["ProductModel"].toString(), QString("F5    01"));
    }
    LinkHarness second(Model::F5);
    QVERIFY(second.linkUp());
    // The second device's current scene, kept to prove below that loading six stored scenes leaves
    // it alone.
    const AppVar liveBefore = second.amp().image(0);
    QSignalSpy upload(&second.comm(), &DSPCommunicator::uploadPrefsUpdated);
    QSignalSpy names(&second.comm(), &DSPCommunicator::sceneNameUpadted);
    QVERIFY(second.comm().loadPrefsFromFile(file));
    QVERIFY(second.pump([&] { return seen(upload); }));
    QCOMPARE(count(upload, false), 6 * Chunks);
    QCOMPARE(count(upload, true), 1);
    QCOMPARE(names.count(), 1);
    for (int p = 1; p <= 6; ++p) {
        // The emulator's own image is compared, not the communicator's, so this shows what really
        // arrived at the device.
        QVERIFY2(bytesOf(second.amp().image(p), 0, UploadedBytes)
                         == bytesOf(scenes[p - 1], 0, UploadedBytes),
                 qPrintable(QString::number(p)));
        QCOMPARE(QByteArray(sceneNames[p], 20), QByteArray(scenes[p - 1].name, 20));
    }
    QVERIFY(bytesOf(second.amp().image(0), 0, sizeof(AppVar))
            == bytesOf(liveBefore, 0, sizeof(AppVar)));
    QVERIFY2(second.amp().violations().isEmpty(), second.emulator().violationText());
}

void TestSceneFile::ownFilesLoadForEveryModel_data()
{
    addModelRows();
}

// What the tool writes from a linked amplifier of each model, it loads again.
void TestSceneFile::ownFilesLoadForEveryModel()
{
    QFETCH(quint32, model);
    const Select previous = selectedModel;
    // A global that has to match the row's model before the harness is built, and that is put back
    // afterwards.
    selectedModel = model;
    LinkHarness link(model);
    QVERIFY(link.linkUp());
    const QString all = path("own.ini");
    const QString one = path("own.txt");
    ownFilesLoadAgain(link, all, one);
    if (QTest::currentTestFailed())
        return;
    selectedModel = previous;
    QVERIFY2(link.amp().violations().isEmpty(), link.emulator().violationText());
}

void TestSceneFile::singleSceneRoundTrip()
{
    const QString file = path("scene.txt");
    const AppVar state = sceneImage(3);
    {
        LinkHarness first(Model::F5);
        first.amp().setImage(0, state);
        QVERIFY(first.linkUp());
        QVERIFY(saveSingleSceneFile(file, liveAppVar));
    }
    LinkHarness second(Model::F5);
    QVERIFY(second.linkUp());
    // The second device's own state, from which version and thresholds must survive the load.
    const AppVar device = liveAppVar;
    QSignalSpy upload(&second.comm(), &DSPCommunicator::UploadSinglePcToDsp);
    QSignalSpy ready(&second.comm(), &DSPCommunicator::initUsbReady);
    QVERIFY(second.comm().loadSinglePrefFromFile(file));
    // Checked before any pumping: the load itself announces the new state once, and the upload
    // follows.
    QCOMPARE(ready.count(), 1);
    QVERIFY(second.pump([&] { return seen(upload); }));
    QCOMPARE(count(upload, false), Chunks);
    QCOMPARE(count(upload, true), 1);
    // The device and the live state both have to hold the scene, up to the end of the uploaded
    // bytes.
    QVERIFY(bytesOf(second.amp().image(0), 0, UploadedBytes) == bytesOf(state, 0, UploadedBytes));
    QVERIFY(bytesOf(liveAppVar, 0, UploadedBytes) == bytesOf(state, 0, UploadedBytes));
    // The connected device's own identity and thresholds stay.
    QCOMPARE(QByteArray(liveAppVar.deviceVersion), QByteArray(device.deviceVersion));
    QCOMPARE(liveAppVar.thresholds[1], device.thresholds[1]);
    QVERIFY2(second.amp().violations().isEmpty(), second.emulator().violationText());
}

void TestSceneFile::failedSaveIsReported()
{
    LinkHarness link(Model::R3);
    QVERIFY(link.linkUp());
    // The folder does not exist, so the file cannot be opened for writing, either directly or at
    // the end of a fetch.
    const QString file = path("missing-folder/device.ini");
    QVERIFY(!link.comm().savePrefsToFile(file));
    QSignalSpy fetch(&link.comm(), &DSPCommunicator::fetchPrefsUpdated);
    QSignalSpy failed(&link.comm(), &DSPCommunicator::transferFailed);
    QVERIFY(link.comm().dsp_fetch_prefs(file));
    QVERIFY(link.pump([&] { return failed.count() > 0; }));
    QCOMPARE(count(fetch, true), 0);
    // The fetch reads everything first, 6 * (3 + 36 + 12) = 306 steps, and fails when it comes to
    // writing. It then reports a failure in place of the end signal.
    QCOMPARE(count(fetch, false), 6 * (3 + 6 * 6 + 3 * 4));
    QCOMPARE(link.comm().transferState(), DSPCommunicator::TransferState::Failed);
    QVERIFY(!QFile::exists(file));
}

void TestSceneFile::unplugMidUpload()
{
    LinkHarness link(Model::F5);
    QVERIFY(link.linkUp());
    QVERIFY(writeJson(path("six.ini"), wholeDeviceFile(6, 60)));
    QSignalSpy upload(&link.comm(), &DSPCommunicator::uploadPrefsUpdated);
    QSignalSpy failed(&link.comm(), &DSPCommunicator::transferFailed);
    QVERIFY(link.comm().loadPrefsFromFile(path("six.ini")));
    // 87 + 20 steps put the break inside the second of the six scenes, after one has gone over
    // completely.
    QVERIFY(link.pump([&] { return upload.count() >= Chunks + 20; }));
    link.amp().unplug();

    // Each timeout up to MaxResends asks again; one more ends the transfer. The count is checked
    // before each call, so an early failure would be noticed.
    for (int k = 0; k <= DSPCommunicator::MaxResends; ++k) {
        link.pump([] { return false; }, 300);
        QCOMPARE(failed.count(), 0);
        link.comm().onAnswerTimeout();
    }
    QCOMPARE(failed.count(), 1);
    QCOMPARE(count(upload, true), 0);
    QCOMPARE(link.comm().transferState(), DSPCommunicator::TransferState::Failed);
    // What the file brought is still there for another try.
    for (int p = 1; p <= 6; ++p) {
        // The file was built from seed 60 on, so scene p has seed 59 + p.
        QVERIFY(bytesOf(link.comm().image(p), 0, UploadedBytes)
                == bytesOf(sceneImage(59 + p), 0, UploadedBytes));
        QCOMPARE(QByteArray(sceneNames[p], 20), QByteArray(sceneImage(59 + p).name, 20));
    }
    // A new transfer may start once the failed one has ended.
    link.amp().replug();
    QVERIFY(link.comm().dsp_upload_preset(0));
}

QTEST_MAIN(TestSceneFile)
#include "tst_scenefile.moc"
