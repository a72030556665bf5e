// The answer dispatcher against a broken or hostile device.  An input (see
// dispatchops.h) mixes the emulated amplifier's real answers, damaged, lost
// or repeated on their way, with raw reports, the device's own faults, user
// actions and worker requests.  After every input a normal link-up against
// the emulated amplifier must complete and leave the device's state in the
// tool's tables: whatever came before, the dispatcher is never left stuck.
// On the way, an answer that no running transfer asked for changes nothing.

#include "appvar.h"
#include "devicestate.h"
#include "dispatchops.h"
#include "dspcommunicator.h"
#include "fuzzcheck.h"
#include "linkharness.h"
#include "modelflags.h"
#include "ownscenefiles.h"
#include "protocol.h"
#include "report.h"

#include <cstring>
#include <memory>
#include <QVector>

using namespace DispatchOp;

namespace {
struct SceneFiles
{
    QString scenes;
    QString scene;
};
QVector<SceneFiles> ownFiles; // modelTable() order

// An answer that only a running transfer asks for (a chunk, a chunk
// acknowledgement, a name, a threshold, device information), or one the
// dispatcher ignores.  Left out: heartbeats and channel names, which the
// device sends unasked, a recall's answer while a recall is awaited (the
// state not read) and a reset's acknowledgement, which start a read, and
// the acknowledgements of a scene save or delete.  A heartbeat whose source
// is no code of the model (0 to 5 where none are given) stores nothing.
bool changesNothingUnasked(const QByteArray &r, const DSPCommunicator &comm)
{
    if (quint8(r[0]) != Report::Head0 || quint8(r[1]) != Report::Head1)
        return true;
    const quint8 type = quint8(r[4]);
    const quint8 command = quint8(r[6]);
    const bool bothChannels = quint8(r[8]) == 0xFF && quint8(r[9]) == 0xFF;
    if (type == Report::AnswerRead && command == Cmd::KeepAlive)
        return !comm.isSourceCode(quint8(r[8]));
    if (type == Report::AnswerRead)
        return command == Cmd::PresetChunk ? !bothChannels || comm.isInitDone()
                                           : command != Cmd::ChannelName;
    if (type == Report::AnswerWrite)
        return command == Cmd::PresetChunk
                ? !bothChannels
                : command != Cmd::SceneDelete && command != Cmd::FactoryReset;
    return true;
}

// Hands reports to the dispatcher, each in a buffer of exactly its size so
// that a read past its end is caught.  While no transfer runs, an answer
// that only a transfer asks for must change nothing and send nothing.
class Dispatcher
{
public:
    explicit Dispatcher(DSPCommunicator &comm)
        : comm(comm)
    {
        QObject::connect(&comm, &DSPCommunicator::eqParams_0x16, &comm, [this] { ++sent; });
    }

    void feed(const QByteArray &report)
    {
        std::unique_ptr<uchar[]> buffer(new uchar[Report::Size]());
        std::memcpy(buffer.get(), report.constData(), size_t(qMin(report.size(), Report::Size)));
        const QByteArray r(reinterpret_cast<const char *>(buffer.get()), Report::Size);
        if (comm.isTransferRunning() || !changesNothingUnasked(r, comm)) {
            comm._recv_data_handle(buffer.get());
            return;
        }
        const QByteArray before = tables();
        const int sentBefore = sent;
        const auto stateBefore = comm.transferState();
        comm._recv_data_handle(buffer.get());
        if (sent != sentBefore || comm.transferState() != stateBefore || tables() != before)
            propertyFailed(QStringLiteral("an answer nothing asked for changed the state: ")
                           + QString::fromLatin1(r.toHex(' ')));
    }

private:
    QByteArray tables() const
    {
        QByteArray t(reinterpret_cast<const char *>(&liveAppVar), sizeof liveAppVar);
        t.append(reinterpret_cast<const char *>(sceneNames), sizeof sceneNames);
        for (int p = 0; p < AppVarLimits::SceneCount; ++p)
            t.append(reinterpret_cast<const char *>(&comm.image(p)), sizeof(AppVar));
        return t;
    }

    DSPCommunicator &comm;
    int sent = 0;
};

// Sits between the worker and the dispatcher.
class Wire
{
public:
    enum Fault { None, Damage, Lose, Repeat };

    void set(Fault next, int at = 0, quint8 with = 0)
    {
        fault = next;
        offset = at % Report::Size;
        mask = with ? with : 0xFF;
    }
    void carry(Dispatcher &dispatcher, QByteArray report)
    {
        const Fault now = fault;
        fault = None;
        if (now == Lose)
            return;
        if (now == Damage)
            report[offset] = char(quint8(report[offset]) ^ mask);
        dispatcher.feed(report);
        if (now == Repeat)
            dispatcher.feed(report);
    }

private:
    Fault fault = None;
    int offset = 0;
    quint8 mask = 0;
};

void start(LinkHarness &link, const SceneFiles &files, quint8 action, quint8 argument)
{
    DSPCommunicator &comm = link.comm();
    UsbThread &worker = link.worker();
    switch (action % ActionCount) {
    case Fetch:
        comm.dsp_fetch_prefs(scratchPath(QStringLiteral("fetch.ini")));
        break;
    case Upload:
        comm.dsp_upload_preset(argument % AppVarLimits::SceneCount);
        break;
    case LoadScenes:
        comm.loadPrefsFromFile(files.scenes);
        break;
    case LoadScene:
        comm.loadSinglePrefFromFile(files.scene);
        break;
    case Recall:
        if (comm.expectSceneRecall(1 + argument % 6))
            worker.onLoadSingleScene(1 + argument % 6);
        break;
    case Save:
        if (comm.expectSceneSave(1 + argument % 6))
            worker.onSaveSingleScene(1 + argument % 6);
        break;
    case Delete:
        if (comm.expectScenesDeleted())
            worker.onDeleteSingleScene(1 + argument % 63);
        break;
    case FactoryReset:
        worker.onResetDSP();
        break;
    case Reopen:
        worker.UsbInit();
        break;
    }
}

void run(LinkHarness &link, Dispatcher &dispatcher, Wire &wire, const SceneFiles &files,
         FuzzInput &in)
{
    while (!in.atEnd()) {
        switch (in.byte() % Count) {
        case Tick:
            for (int n = in.byte(); n >= 0; --n)
                link.worker().UsbReadAnd();
            break;
        case Raw:
            dispatcher.feed(in.bytes(qMin(int(in.byte()), int(Report::Size))));
            break;
        case Inject:
            link.amp().injectAnswer(in.bytes(qMin(int(in.byte()), int(Report::Size))));
            break;
        case Damage: {
            const int offset = in.byte();
            wire.set(Wire::Damage, offset, in.byte());
            break;
        }
        case Lose:
            wire.set(Wire::Lose);
            break;
        case Repeat:
            wire.set(Wire::Repeat);
            break;
        case DropAnswer:
            link.amp().dropAnswers(1);
            break;
        case Timeout:
            link.comm().onAnswerTimeout();
            break;
        case Start: {
            const quint8 action = in.byte();
            start(link, files, action, in.byte());
            break;
        }
        case Unplug:
            link.amp().unplug();
            break;
        }
    }
}

// The property: the device is back, the window opens it again, and the
// link-up read ends complete with the device's data.
void checkLinkUp(LinkHarness &link, Wire &wire)
{
    wire.set(Wire::None);
    link.amp().replug();
    link.amp().dropAnswers(0);
    require(link.worker().UsbInit() == 0, "the device cannot be opened again");
    require(link.linkUp(), "a link-up after this input does not complete");
    require(link.comm().transferState() == DSPCommunicator::TransferState::Idle,
            "a transfer still runs after the link-up");
    require(link.comm().isInitDone(), "the link-up ended without the state read");
    const QString difference
            = linkUpDifference(link.amp(), link.profile().outputs, link.profile().inputs);
    if (!difference.isEmpty())
        propertyFailed(QStringLiteral("after the link-up: ") + difference);
    const QStringList violations = link.amp().violations();
    if (!violations.isEmpty())
        propertyFailed(QStringLiteral("the device saw: ") + violations.join(QStringLiteral("; ")));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    initFuzzTarget(argc, argv);
    for (int k = 0; k < Model::Count; ++k) {
        const ModelInfo &model = modelTable()[k];
        const QString label = QString::fromLatin1(model.label).replace('+', 'P');
        SceneFiles files{scratchPath(label + QStringLiteral(".ini")),
                         scratchPath(label + QStringLiteral(".txt"))};
        if (!writeOwnSceneFiles(model.flag, files.scenes, files.scene))
            propertyFailed(QStringLiteral("cannot write the scene files of ") + label);
        ownFiles.append(files);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const int index = in.byte() % Model::Count;
    const Select model = modelTable()[index].flag;
    std::memset(&liveAppVar, 0, sizeof liveAppVar);
    std::memset(sceneNames, 0, sizeof sceneNames);
    selectedModel = model;

    LinkHarness link(model);
    fillDevice(link.amp(), index);
    Dispatcher dispatcher(link.comm());
    Wire wire;
    // The harness's own wiring is replaced by the wire.
    QObject::disconnect(&link.worker(), &UsbThread::readData, &link.comm(), nullptr);
    QObject::connect(&link.worker(), &UsbThread::readData, &link.comm(),
                     [&](const QByteArray &report) { wire.carry(dispatcher, report); });

    run(link, dispatcher, wire, ownFiles[index], in);
    checkLinkUp(link, wire);
    return 0;
}
