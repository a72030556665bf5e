// Writes the seed corpora of the fuzz targets from the tool's own outputs and
// the emulated amplifier's own answers: link-ups, transfers and scene files
// of the tool against the emulator, one accepted image per naming rule, and
// the fixed reports of the link.
// Usage: fuzz_seeds FOLDER (writes FOLDER/<target>/<seed>)

#include "devicestate.h"
#include "dispatchops.h"
#include "emulatorcodec.h"
#include "imagerule.h"
#include "linkharness.h"
#include "modelflags.h"
#include "ownscenefiles.h"
#include "protocol.h"
#include "report.h"

#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSet>
#include <QTemporaryDir>

using namespace DispatchOp;

namespace {
// Set once in main before any seed function runs; writeSeed resolves each path against it.
QDir root;

// Makes the target's folder on demand and replaces a seed of the same name. The result of mkpath
// is not looked at, because a missing folder makes the open below fail. A short write counts as a
// failure too.
bool writeSeed(const char *target, const QString &name, const QByteArray &bytes)
{
    root.mkpath(QLatin1String(target));
    QFile file(root.filePath(QLatin1String(target) + QLatin1Char('/') + name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
    return false;
}

// The position in modelTable(), which a dispatcher input carries as its first byte. A flag that is
// not in the table gives 0, the same as the first entry.
int modelIndex(Select model)
{
    for (int k = 0; k < Model::Count; ++k) {
        if (modelTable()[k].flag == model)
            return k;
    }
    return 0;
}

// A dispatcher input, built operation by operation.
class Ops
{
public:
    explicit Ops(Select model)
        : bytes(1, char(modelIndex(model)))
    {
    }

    // A Tick operation holds its count less one in a single byte, so it covers 1 to 256 ticks and
    // longer waits are split: 260 becomes Tick 255 and Tick 3, 600 becomes 255, 255 and 87. Zero
    // or less appends nothing.
    Ops &ticks(int n)
    {
        for (; n > 0; n -= 256)
            op(Tick, qMin(n, 256) - 1);
        return *this;
    }
    // Appends the operation byte and then its arguments, one byte each. A negative argument means
    // there is none, whereas 0 is a real argument and is written.
    Ops &op(Op o, int a = -1, int b = -1)
    {
        bytes.append(char(o));
        for (int arg : {a, b}) {
            if (arg >= 0)
                bytes.append(char(arg));
        }
        return *this;
    }
    // The argument byte is written even when the action is given none, so a Start takes three
    // bytes every time.
    Ops &start(Action a, int argument = 0) { return op(Start, a, argument); }
    // Trailing zero bytes are dropped before the length is taken, which keeps the seeds short; a
    // report of nothing but zeros becomes a Raw of length 0. The length goes into one byte, so
    // what remains must not exceed 255 bytes.
    Ops &raw(QByteArray report)
    {
        while (!report.isEmpty() && report.endsWith('\0'))
            report.chop(1);
        op(Raw, report.size());
        bytes.append(report);
        return *this;
    }

    QByteArray bytes;
};

constexpr int LinkUp = 260; // ticks a link-up of the largest model takes

// A failed write clears ok, but the remaining seeds are still attempted, since &= evaluates its
// right side whatever ok holds.
bool dispatcherSeeds()
{
    bool ok = true;
    for (int k = 0; k < Model::Count; ++k) {
        const ModelInfo &m = modelTable()[k];
        ok &= writeSeed("dispatcher", QStringLiteral("linkup-%1").arg(k),
                        Ops(m.flag).ticks(LinkUp).bytes);
    }
    // Each scenario is one chain of operations on one model. The disturbances after 55 to 100
    // ticks come before the 260 ticks allowed for a link-up have passed, and a closing run of
    // LinkUp ticks gives the dispatcher time to carry on afterwards.
    const struct
    {
        const char *name;
        QByteArray bytes;
    } seeds[] = {
            {"fetch", Ops(Model::F5).ticks(LinkUp).start(Fetch).ticks(6 * 100).bytes},
            {"upload", Ops(Model::G9).ticks(LinkUp).start(Upload, 3).ticks(LinkUp).bytes},
            {"load-scenes", Ops(Model::R3).ticks(LinkUp).start(LoadScenes).ticks(6 * 60).bytes},
            {"load-scene", Ops(Model::W47).ticks(LinkUp).start(LoadScene).ticks(LinkUp).bytes},
            {"recall", Ops(Model::J35).ticks(LinkUp).start(Recall, 1).ticks(LinkUp).bytes},
            {"save-delete",
             Ops(Model::H2).ticks(LinkUp).start(Save, 2).ticks(5).start(Delete, 4).ticks(5).bytes},
            {"reset-mid-upload",
             Ops(Model::F5)
                     .ticks(LinkUp)
                     .start(Upload, 0)
                     .ticks(20)
                     .start(FactoryReset)
                     .ticks(LinkUp)
                     .bytes},
            {"damaged-chunk",
             Ops(Model::V7).ticks(60).op(Damage, 10, 1).ticks(100).op(Timeout).ticks(LinkUp).bytes},
            {"lost-chunk", Ops(Model::R3Lite).ticks(70).op(Lose).ticks(LinkUp).op(Timeout).bytes},
            {"repeated-chunk", Ops(Model::QLX71).ticks(80).op(Repeat).ticks(LinkUp).bytes},
            {"unanswered",
             Ops(Model::ORBI59)
                     .ticks(55)
                     .op(DropAnswer)
                     .ticks(510)
                     .op(Timeout)
                     .ticks(LinkUp)
                     .bytes},
            {"second-linkup", Ops(Model::G9Ace).ticks(LinkUp).start(Reopen).ticks(LinkUp).bytes},
            {"unplug", Ops(Model::R3Plus).ticks(90).op(Unplug).ticks(20).start(Reopen).bytes},
            {"stray-threshold",
             Ops(Model::F5)
                     .raw(EmulatorCodec::framedAnswer(Report::AnswerRead, Cmd::Threshold,
                                                      QByteArray::fromHex("0300003C00")))
                     .ticks(LinkUp)
                     .bytes},
            {"unasked-chunk",
             Ops(Model::F5)
                     .ticks(LinkUp)
                     .raw(EmulatorCodec::framedAnswer(Report::AnswerRead, Cmd::PresetChunk,
                                                      QByteArray::fromHex("03000000")
                                                              + QByteArray(48, 'Z')))
                     .start(Upload, 0)
                     .ticks(LinkUp)
                     .bytes},
    };
    for (const auto &seed : seeds)
        ok &= writeSeed("dispatcher", QLatin1String(seed.name), seed.bytes);

    // The device's answers to a whole link-up, handed over as raw reports.
    LinkHarness link(Model::R3);
    // The amplifier gets its contents before the link-up, because the answers recorded below are
    // the ones it gives during it.
    fillDevice(link.amp(), modelIndex(Model::R3));
    ok &= link.linkUp();
    Ops recorded(Model::R3);
    for (const QByteArray &answer : link.amp().answers())
        recorded.raw(answer);
    // Written only if everything before succeeded, so the recording of a failed link-up is not
    // kept as a seed.
    return ok && writeSeed("dispatcher", QStringLiteral("raw-linkup"), recorded.bytes);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray compact(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).toJson(QJsonDocument::Compact);
}

// The files of the smallest model and one of a larger model's scene.  The
// tool writes them indented; all but one are kept compact, at a sixth of the
// size, since it is the same document to the reader.
bool sceneFileSeeds()
{
    // Removed with its files when the function returns, so what is needed is read and stored as
    // seeds before that.
    QTemporaryDir scratch;
    const QString scenes = scratch.filePath(QStringLiteral("scenes.ini"));
    const QString scene = scratch.filePath(QStringLiteral("scene.txt"));
    if (!writeOwnSceneFiles(Model::R3, scenes, scene))
        return false;
    bool ok = writeSeed("scenefile", QStringLiteral("R3.ini"), compact(fileBytes(scenes)));
    ok &= writeSeed("scenefile", QStringLiteral("R3.txt"), compact(fileBytes(scene)));
    ok &= writeSeed("scenefile", QStringLiteral("R3-indented.txt"), fileBytes(scene));
    // Reuses the two paths, which is why the R3 files are already stored by now.
    if (!writeOwnSceneFiles(Model::F5, scenes, scene))
        return false;
    // writeSeed stands left of && so that it runs even when an earlier seed failed.
    return writeSeed("scenefile", QStringLiteral("F5.txt"), compact(fileBytes(scene))) && ok;
}

// Puts a one-byte length before the text, so it must not exceed 255 bytes: "abc" becomes 03 61 62
// 63.
QByteArray counted(const QByteArray &text)
{
    return char(text.size()) + text;
}

// Models can share a rule group. Groups are told apart by address, and each is written once, under
// the index of the first model that has it; models without a group are skipped.
bool imageCheckSeeds()
{
    bool ok = true;
    QSet<const ImageRuleGroup *> done;
    const QByteArray image = QByteArray::fromHex("01020306");
    for (int k = 0; k < Model::Count; ++k) {
        const Select model = modelTable()[k].flag;
        const ImageRuleGroup *group = imageRuleGroup(model);
        if (!group || done.contains(group))
            continue;
        done.insert(group);
        for (int r = 0; r < group->ruleCount; ++r) {
            const ImageRule &rule = group->rules[r];
            // Builds a path that meets both parts of the rule. With "AB" and ".bin", an even r
            // gives "AB_v2.bin" and an odd one "AB/v2.bin", so the contained part is found in the
            // file name or in a folder.
            QByteArray name = rule.pathEndsWith;
            if (rule.pathContains)
                name.prepend(QByteArray(rule.pathContains) + (r % 2 ? "/v2" : "_v2"));
            // The layout is the model flag in two bytes, low byte first, then the counted info
            // text, the counted path and the image bytes up to the end.
            const QByteArray seed = QByteArray(1, char(model & 0xFF)) + char(model >> 8)
                    + counted(QByteArray(rule.infoContains) + "01") + counted(name) + image;
            ok &= writeSeed("imagecheck", QStringLiteral("%1-%2").arg(k).arg(r + 1), seed);
        }
    }
    return ok;
}

bool framingSeeds()
{
    // Requests come from the tool's own builders and answers from the emulator's codec, so both
    // directions are covered. The last entry is the customary check text for CRC implementations.
    const struct
    {
        const char *name;
        QByteArray bytes;
    } seeds[] = {
            {"keep-alive", buildShortRequest(Report::DirRead, Cmd::KeepAlive)},
            {"identification", buildShortRequest(Report::DirRead, Cmd::DeviceModel)},
            {"preset-read",
             buildFramedRequest(Report::DirRead, Cmd::PresetChunk, 0, 0, 0, QByteArray(1, '\0'))},
            {"factory-reset", buildFramedReport(QByteArray::fromHex("02C00100"))},
            {"chunk-answer",
             EmulatorCodec::framedAnswer(Report::AnswerRead, Cmd::PresetChunk,
                                         QByteArray::fromHex("00000100") + QByteArray(48, 'c'))},
            {"legacy", EmulatorCodec::legacyReport(QByteArray::fromHex("010203"))},
            {"block-request", EmulatorCodec::legacyReport(QByteArray::fromHex("FF0000"))},
            {"crc-check", QByteArray("123456789")},
    };
    bool ok = true;
    for (const auto &seed : seeds)
        ok &= writeSeed("framing", QLatin1String(seed.name), seed.bytes);
    return ok;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // Drops Qt's own log messages; the errors of this program go straight to stderr and still
    // show.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    root = QDir(QString::fromLocal8Bit(argv[1]));
    root.mkpath(QStringLiteral("."));
    bool ok = dispatcherSeeds();
    // Each group is called left of &&, so a failure in one does not keep the later ones from being
    // written.
    ok = sceneFileSeeds() && ok;
    ok = imageCheckSeeds() && ok;
    ok = framingSeeds() && ok;
    return ok ? 0 : 1;
}
