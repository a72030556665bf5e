// The scene-file readers.  Every input is a file, loaded once as a
// whole-device file and once as a single-scene file on a communicator that
// has just read the state of the model the file names (F5 when it names
// none).  A refused file leaves every image and the scene names
// byte-identical and sends nothing; an accepted one starts its upload, and
// what it loaded, written out again by the tool, loads again to the same
// bytes.  The mutator knows JSON: it edits values, keys and arrays of a
// parsed file and writes it back, and sometimes repeats a member.

#include "appvar.h"
#include "dspcommunicator.h"
#include "fuzzcheck.h"
#include "modelflags.h"
#include "ownscenefiles.h"
#include "scenefile.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <random>
#include <sanitizer/lsan_interface.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QVector>

extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

// Qt 5.15's JSON parser loses the values of a key repeated inside arrays
// ({"a":[1],"a":[2]}).  scripts/lsan.supp suppresses that leak by its Qt
// frame, but the fast unwinder a fuzz run needs stops in the first frame of
// Qt, which is built without frame pointers, and never reaches it.  This
// definition stands in for Qt's in this target and applies the same rule:
// what the parser allocates is not counted as leaked.
QJsonDocument QJsonDocument::fromJson(const QByteArray &json, QJsonParseError *error)
{
    using Parse = QJsonDocument (*)(const QByteArray &, QJsonParseError *);
    static const auto qtParse = reinterpret_cast<Parse>(
            dlsym(RTLD_NEXT, "_ZN13QJsonDocument8fromJsonERK10QByteArrayP15QJsonParseError"));
    if (!qtParse)
        propertyFailed(QStringLiteral("Qt's QJsonDocument::fromJson is not found"));
    const __lsan::ScopedDisabler parserLeaks;
    return qtParse(json, error);
}

namespace {
// What a link-up left for each model (modelTable() order).
struct Linked
{
    AppVar state;
    QByteArray names;
    int outputs;
    int inputs;
};
QVector<Linked> linked;
int f5Index = 0;
// The files the tool wrote for each model, compact.
QVector<QByteArray> ownFiles;

// How often a reader took its file, said when the run ends: the round trip
// is only checked on those.
struct Tally
{
    int loads = 0;
    int accepted = 0;
    ~Tally() { std::fprintf(stderr, "scene files: %d loads, %d accepted\n", loads, accepted); }
} tally;

QByteArray bytesOf(const void *p, size_t size)
{
    return QByteArray(static_cast<const char *>(p), int(size));
}

QByteArray namesBytes()
{
    return bytesOf(sceneNames, sizeof sceneNames);
}

// Its images 1 to 6 hold a fetched state, so that a refused file has
// something to leave alone.
class Communicator : public DSPCommunicator
{
public:
    explicit Communicator(const Linked &link)
        : DSPCommunicator(unsigned(link.outputs), unsigned(link.inputs))
    {
        for (AppVar &image : images)
            image = link.state;
    }
    QByteArray imagesBytes() const { return bytesOf(images, sizeof images); }
};

// Counts what a load emits.
struct Emitted
{
    int frames = 0;
    int rejected = 0;
    int ready = 0;
    int names = 0;

    explicit Emitted(DSPCommunicator &comm)
    {
        QObject::connect(&comm, &DSPCommunicator::eqParams_0x16, [this] { ++frames; });
        QObject::connect(&comm, &DSPCommunicator::sceneFileRejected, [this] { ++rejected; });
        QObject::connect(&comm, &DSPCommunicator::initUsbReady, [this] { ++ready; });
        QObject::connect(&comm, &DSPCommunicator::sceneNameUpadted, [this] { ++names; });
    }
};

int modelOf(const QByteArray &file)
{
    const QByteArray tag = QJsonDocument::fromJson(file)
                                   .object()
                                   .value(QLatin1String("ProductModel"))
                                   .toString()
                                   .toUtf8()
                                   .left(8);
    for (int k = 0; k < linked.size(); ++k) {
        if (tag == QByteArray(linked[k].state.deviceModel, 8))
            return k;
    }
    return f5Index;
}

void enterLinkedState(int model)
{
    liveAppVar = linked[model].state;
    std::memcpy(sceneNames, linked[model].names.constData(), sizeof sceneNames);
    selectedModel = modelTable()[model].flag;
}

bool load(DSPCommunicator &comm, const QString &path, bool wholeDevice)
{
    return wholeDevice ? comm.loadPrefsFromFile(path) : comm.loadSinglePrefFromFile(path);
}

// The tool writes out what it accepted; that loads again, on a fresh
// communicator, to the same images and live state.
void checkWrittenBack(int model, Communicator &first, bool wholeDevice)
{
    const QString again = scratchPath(QStringLiteral("again.json"));
    if (wholeDevice)
        require(first.savePrefsToFile(again), "the tool cannot write the scenes it loaded");
    else
        require(saveSingleSceneFile(again, liveAppVar),
                "the tool cannot write the scene it loaded");
    const AppVar live = liveAppVar;
    const QByteArray names = namesBytes();
    Communicator second(linked[model]);
    liveAppVar = live; // the constructor puts the channel defaults in
    require(load(second, again, wholeDevice), "a file the tool wrote is refused");
    if (wholeDevice) {
        const int imageSize = int(sizeof(AppVar));
        require(second.imagesBytes().mid(imageSize) == first.imagesBytes().mid(imageSize),
                "the scenes the tool wrote load to other bytes");
        require(namesBytes() == names, "the scenes the tool wrote load to other names");
    } else {
        require(bytesOf(&liveAppVar, sizeof liveAppVar) == bytesOf(&live, sizeof live),
                "the scene the tool wrote loads to another state");
    }
}

void checkLoad(int model, const QString &path, bool wholeDevice)
{
    Communicator comm(linked[model]);
    enterLinkedState(model); // after the constructor, which puts the channel defaults in
    Emitted emitted(comm);
    const QByteArray live = bytesOf(&liveAppVar, sizeof liveAppVar);
    const QByteArray images = comm.imagesBytes();
    const QByteArray names = namesBytes();

    ++tally.loads;
    if (!load(comm, path, wholeDevice)) {
        require(emitted.rejected == 1, "a refused file is not reported once");
        require(emitted.frames == 0, "a refused file sends something");
        require(emitted.ready == 0 && emitted.names == 0, "a refused file refreshes the window");
        require(bytesOf(&liveAppVar, sizeof liveAppVar) == live,
                "a refused file changes the state");
        require(comm.imagesBytes() == images, "a refused file changes an image");
        require(namesBytes() == names, "a refused file changes a scene name");
        require(comm.transferState() == DSPCommunicator::TransferState::Idle,
                "a refused file starts a transfer");
        return;
    }
    ++tally.accepted;
    require(emitted.rejected == 0, "an accepted file is reported refused");
    require(emitted.frames == 1, "an accepted file does not start its upload");
    require(comm.transferState() == DSPCommunicator::TransferState::Uploading,
            "an accepted file does not start its upload");
    const int imageSize = int(sizeof(AppVar));
    if (wholeDevice) {
        require(emitted.names == 1 && emitted.ready == 0, "the scene list is not refreshed once");
        require(bytesOf(&liveAppVar, sizeof liveAppVar) == live,
                "a whole-device file changes the state");
        require(comm.imagesBytes().left(imageSize) == images.left(imageSize),
                "a whole-device file changes image 0");
        for (int p = 1; p < AppVarLimits::SceneCount; ++p)
            require(std::memcmp(sceneNames[p], comm.image(p).name, AppVarLimits::SceneNameSize)
                            == 0,
                    "a scene name differs from its image");
    } else {
        require(emitted.ready == 1 && emitted.names == 0, "the window is not refreshed once");
        require(comm.imagesBytes().mid(imageSize) == images.mid(imageSize),
                "a single-scene file changes a device scene");
        require(namesBytes() == names, "a single-scene file changes a scene name");
        // The connected device's own data is not a scene's.
        const int device = int(offsetof(AppVar, outChannelCount));
        const int version = int(offsetof(AppVar, softwareVersion));
        const int thresholds = int(offsetof(AppVar, thresholds));
        const QByteArray now = bytesOf(&liveAppVar, sizeof liveAppVar);
        require(now.mid(device, version - device) == live.mid(device, version - device)
                        && now.mid(thresholds) == live.mid(thresholds),
                "a single-scene file changes the device's own data");
    }
    checkWrittenBack(model, comm, wholeDevice);
}

// ---- the mutator

class Mutation
{
public:
    explicit Mutation(unsigned seed)
        : rng(seed)
    {
    }

    // Gentle edits keep every key, type and array length: a number moves
    // near its value, a text or a flag changes.
    bool gentle = false;

    int below(int n) { return n <= 1 ? 0 : int(rng() % unsigned(n)); }
    bool oneIn(int n) { return below(n) == 0; }

    // Mutates the value of pre-order number `index` (0: `v` itself).
    QJsonValue at(const QJsonValue &v, int &index)
    {
        if (index-- == 0)
            return apply(v);
        if (index < 0)
            return v;
        if (v.isObject()) {
            QJsonObject o = v.toObject();
            for (auto it = o.begin(); it != o.end() && index >= 0; ++it)
                it.value() = at(it.value(), index);
            return o;
        }
        if (v.isArray()) {
            QJsonArray a = v.toArray();
            for (int i = 0; i < a.size() && index >= 0; ++i)
                a[i] = at(a[i], index);
            return a;
        }
        return v;
    }

    static int count(const QJsonValue &v)
    {
        int n = 1;
        if (v.isObject()) {
            const QJsonObject o = v.toObject();
            for (auto it = o.begin(); it != o.end(); ++it)
                n += count(it.value());
        } else if (v.isArray()) {
            for (const QJsonValue &e : v.toArray())
                n += count(e);
        }
        return n;
    }

    // Repeats one member of an object in the text right after itself, which
    // no QJsonObject can hold.
    void repeatMember(QByteArray &text)
    {
        QVector<int> starts;
        for (int i = 1; i + 1 < text.size(); ++i) {
            if (text[i] == '"' && (text[i - 1] == '{' || text[i - 1] == ','))
                starts.append(i);
        }
        if (starts.isEmpty())
            return;
        const int start = starts[below(starts.size())];
        int depth = 0;
        bool inString = false;
        for (int i = start; i < text.size(); ++i) {
            const char c = text[i];
            if (inString) {
                if (c == '\\')
                    ++i;
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']' || c == ',') {
                if (depth == 0) {
                    text.insert(i, ',' + text.mid(start, i - start));
                    return;
                }
                if (c != ',')
                    --depth;
            }
        }
    }

private:
    std::minstd_rand rng;

    QJsonValue kept(const QJsonValue &v)
    {
        if (v.isDouble()) {
            const double old = v.toDouble();
            return oneIn(2) ? old + below(3) - 1 : below(int(qMin(2 * std::fabs(old), 1e6)) + 3);
        }
        if (v.isString())
            return text();
        if (v.isBool())
            return !v.toBool();
        return v;
    }

    QJsonValue number(double old)
    {
        static const double edges[]
                = {0,    1,     -1,    2,     5,     6,     7,     8,   9,    10,    15,   16,
                   19,   20,    21,    22,    23,    24,    29,    30,  31,   32,    60,   61,
                   127,  128,   255,   256,   300,   301,   432,   600, 601,  1000,  1001, 1600,
                   1601, 20000, 20001, 32767, 32768, 65535, 65536, 1e9, -1e9, 1e300, 0.5,  -0.5};
        switch (below(5)) {
        case 0:
            return old + (oneIn(2) ? 1 : -1);
        case 1:
            return std::ldexp(1.0, below(64)) - below(2);
        case 2:
            // Mostly still in range, so that accepted files vary too.
            return below(int(qMin(2 * std::fabs(old), 1e6)) + 3);
        default:
            return edges[below(int(sizeof edges / sizeof edges[0]))];
        }
    }

    QJsonValue text()
    {
        static const char *const texts[] = {"",
                                            "ABCDEFGHIJKLMNOPQRS",
                                            "ABCDEFGHIJKLMNOPQRST",
                                            "ABCDEFGHIJKLMNOPQRSTU",
                                            "0123456789",
                                            "0123456789A",
                                            "\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84",
                                            "a\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84"
                                            "\xC3\x84\xC3\x84\xC3\x84",
                                            "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97\xE4\xB8\xAD"
                                            "\xE6\x96\x87\xE5\xAD\x97\xE4\xB8\xAD",
                                            "\xEF\xBB\xBF\x41\x42",
                                            "\xE0\xB8\x81\xF0\x9F\x98\x80",
                                            "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2"
                                            "\x80\x8D\xF0\x9F\x91\xA7\xE2\x80\x8D",
                                            "F5    01",
                                            "F5    02",
                                            "W47   01",
                                            "R3    01",
                                            "12",
                                            "1.2",
                                            "255.255",
                                            "9",
                                            "x7"};
        QString s = QString::fromUtf8(texts[below(int(sizeof texts / sizeof texts[0]))]);
        if (oneIn(8))
            s.insert(below(s.size() + 1), QChar(below(2) ? 0 : 0xD800));
        return s;
    }

    QJsonValue anyOther(const QJsonValue &v)
    {
        switch (below(6)) {
        case 0:
            return QJsonValue(QJsonValue::Null);
        case 1:
            return !v.toBool();
        case 2:
            return text();
        case 3:
            return number(0);
        case 4:
            return QJsonArray{v};
        default:
            return QJsonObject{{QStringLiteral("x"), v}};
        }
    }

    QJsonValue apply(const QJsonValue &v)
    {
        if (gentle)
            return kept(v);
        if (v.isObject() && !v.toObject().isEmpty() && !oneIn(4)) {
            QJsonObject o = v.toObject();
            const QStringList keys = o.keys();
            const QString key = keys[below(keys.size())];
            switch (below(3)) {
            case 0:
                o.remove(key);
                break;
            case 1:
                o.insert(keys[below(keys.size())] + (oneIn(2) ? QStringLiteral("_") : QString()),
                         o.value(key));
                break;
            default:
                o.insert(key, anyOther(o.value(key)));
                break;
            }
            return o;
        }
        if (v.isArray() && !v.toArray().isEmpty() && !oneIn(4)) {
            QJsonArray a = v.toArray();
            const int i = below(a.size());
            switch (below(4)) {
            case 0:
                a.removeAt(i);
                break;
            case 1:
                a.append(a[i]);
                break;
            case 2:
                a.insert(i, a[below(a.size())]);
                break;
            default:
                while (a.size() > i)
                    a.removeLast();
                break;
            }
            return a;
        }
        if (v.isDouble() && !oneIn(6))
            return number(v.toDouble());
        if (v.isString() && !oneIn(6))
            return text();
        if (v.isBool() && !oneIn(3))
            return !v.toBool();
        return anyOther(v);
    }
};
} // namespace

QByteArray compactFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        propertyFailed(QStringLiteral("cannot read ") + path);
    return QJsonDocument::fromJson(file.readAll()).toJson(QJsonDocument::Compact);
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    initFuzzTarget(argc, argv);
    const QString scenes = scratchPath(QStringLiteral("own.ini"));
    const QString scene = scratchPath(QStringLiteral("own.txt"));
    for (int k = 0; k < Model::Count; ++k) {
        const Select model = modelTable()[k].flag;
        if (!writeOwnSceneFiles(model, scenes, scene))
            propertyFailed(QStringLiteral("no scene files of ")
                           + QLatin1String(modelTable()[k].label));
        linked.append(
                {liveAppVar, namesBytes(), liveAppVar.outChannelCount, liveAppVar.inChannelCount});
        ownFiles << compactFile(scenes) << compactFile(scene);
        if (model == Model::F5)
            f5Index = k;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QString path = scratchPath(QStringLiteral("input.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        propertyFailed(QStringLiteral("cannot write ") + path);
    file.close();
    const int model = modelOf(bytes);
    checkLoad(model, path, true);
    checkLoad(model, path, false);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize,
                                          unsigned int seed)
{
    Mutation m(seed);
    if (m.oneIn(8))
        return LLVMFuzzerMutate(data, size, maxSize);
    QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    int edits = 1 + m.below(3);
    // A quarter start again from a file the tool wrote, of any model, with
    // one gentle edit: most of those still load, so that the round trip is
    // checked on many different files, not only on the seeds.
    QVector<const QByteArray *> fitting;
    for (const QByteArray &own : qAsConst(ownFiles)) {
        if (size_t(own.size()) <= maxSize)
            fitting.append(&own);
    }
    if (m.oneIn(4) && !fitting.isEmpty()) {
        input = *fitting[m.below(fitting.size())];
        edits = 1;
        m.gentle = true;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(input, &error);
    if (error.error != QJsonParseError::NoError || doc.isNull())
        return LLVMFuzzerMutate(data, size, maxSize);
    QJsonValue root = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
    for (; edits > 0; --edits) {
        int index = m.below(Mutation::count(root));
        root = m.at(root, index);
    }
    const QJsonDocument::JsonFormat format
            = m.oneIn(2) ? QJsonDocument::Compact : QJsonDocument::Indented;
    QByteArray text = root.isObject() ? QJsonDocument(root.toObject()).toJson(format)
            : root.isArray()          ? QJsonDocument(root.toArray()).toJson(format)
                                      : QByteArray("null");
    if (m.oneIn(8))
        m.repeatMember(text);
    if (size_t(text.size()) > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, text.constData(), size_t(text.size()));
    return size_t(text.size());
}
