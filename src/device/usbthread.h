#pragma once

#include "appvar.h"
#include "deviceworker.h"
#include "modelflags.h"
#include "report.h"
#include "sendring.h"
#include "writepace.h"

#include <cstdint>
#include <functional>
#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QVector>

// The USB worker of a model window and of the model-selection panel.  Lives on
// a worker thread (see WorkerHost).  The model window opens the device on the
// worker's thread (onOpen, queued like its ticks); the selection panel calls
// UsbInit on its own.  The owner drives the ticks from a timer, one waiting
// at a time (DeviceWorker::queueTick).  Reports cross threads as 64-byte
// QByteArray copies, so no receiver ever owns or frees a raw buffer, and what
// the worker needs of the shared state it is handed as values
// (setLinkValues): it reads no global the GUI thread writes.
//
// When it may write, and what, is its WritePace's: the worker tells it what
// happened and asks it before each write.  What waits, and how a newer report
// merges into a waiting one, is the SendRing's.
class UsbThread : public DeviceWorker
{
    Q_OBJECT
public:
    // What the requests depend on beyond their arguments.
    struct LinkValues
    {
        quint8 linkType = Report::LinkFramed;
        bool taggedLegacy = false; // the device's text holds "NQ."
        Select model = 0; // the legacy scene bank
        QByteArray sceneNames; // SceneCount names of SceneNameSize bytes
        // From the shared state: on the thread that writes it (the GUI's).
        static LinkValues current();
        bool operator==(const LinkValues &other) const;
        bool operator!=(const LinkValues &other) const { return !(*this == other); }
    };

    static constexpr int RingSlots = SendRing::Slots;
    static constexpr int SlotSize = SendRing::SlotSize;
    static constexpr int CycleTicks = 101;
    static constexpr int UpdateWriteAttempts = 50; // 20 ms apart: about a second
    // What a stop that delivers the rest (WorkerHost::Drain::Queued) gives
    // the device to take what waits in the ring, a write per step.
    static constexpr int DrainMs = 1000;
    static constexpr int DrainStepMs = 10;
    // The tokens of the requests the worker builds itself: the link-up read
    // (tick 50) and the scene recall, save and delete it is asked for.  The
    // protocol engine watches them by these (DSPCommunicator::expectLinkUpRead,
    // expectSceneRecall, expectSceneSave, expectScenesDeleted); its own tokens
    // come after them.
    static constexpr quint32 LinkUpReadToken = 1;
    static constexpr quint32 SceneRecallToken = 2;
    static constexpr quint32 SceneSaveToken = 3;
    static constexpr quint32 SceneDeleteToken = 4;
    static constexpr quint32 LastWorkerToken = SceneDeleteToken;

    explicit UsbThread(QObject *parent = nullptr);
    ~UsbThread() override;

    // A re-open closes the earlier handle first, so there is never more
    // than one.  Refused while a stopped worker may still hold the device.
    int UsbInit();
    // Worker's thread or before it runs: the values current() gave the owner.
    // The worker takes the shared state's values when it is made.
    void setLinkValues(const LinkValues &values);

    // Queues one 65-byte slot (write form), merged into a superseded one where
    // it may.  False when the ring is full: the report is refused, logged and
    // announced once per full spell through reportRefused.
    bool usbEnqueue(const uint8_t *slot65);

    // Merging of superseded value writes, on by default; off only to compare.
    void setMergeSuperseded(bool merge);
    // Milliseconds of a monotonic clock, for the EQ-reset pause and the tick
    // period; tests set their own.  Call before the worker runs.
    void setClock(std::function<qint64()> msNow);
    // The owner's tick period in ms (WritePace::setTickPeriod).  Call before
    // the worker runs.
    void setTickPeriod(int ms);

    // Introspection for tests and diagnostics; they return at once.
    int pendingCount() const;
    QByteArray pendingSlot(int index) const; // 65 bytes, 0 = next to go out
    int currentTick() const;
    bool isAwaitingAnswer() const;
    int answerWaitLeft() const;
    quint32 handshake() const;
    int refusedCount() const; // reports refused on a full ring since UsbInit

signals:
    void readData(QByteArray report);
    void usbError();
    // A report was refused on a full ring; the text is for the user.
    void reportRefused(QString message);
    // The name write of output chn (1-based) was refused: the live image and
    // the device keep the channel's earlier name.
    void chnRenameRefused(int chn);
    void usbInitFinish();
    // The open onOpen tried failed; a later one may succeed.  `held`: the
    // device is there but held (by a call of this worker or a stopped one).
    void usbInitFailed(bool held);
    void UpdateFire_14Cmd();
    // A queued report left the ring and the device took it (its 64 bytes,
    // report id removed, and the token it was pushed with).
    void requestWritten(QByteArray report, quint32 token);
    // The withdrawal of `token` has been done: nothing of it is left to go
    // out, and a write of it was told before this.
    void withdrawalDone(quint32 token);

public slots:
    void onOpen();
    void UsbReadAnd();
    void UsbReadAndHandshake();
    void doWork(int job);
    // `token` (0: none) comes back with the write (requestWritten).
    void onInputMatric(const QByteArray &data, quint32 token = 0);
    void onSrcChange(int src);
    void onChnRename(const QByteArray &name, int chn);
    void onGroupsChange(const QVector<int> &groups);
    void onGroupsChangeEnv(const QByteArray &gp);
    void onLoadSingleScene(int sn);
    void onSaveSingleScene(int sn);
    void onSetSingleSceneName(const QByteArray &name, int scene);
    void onDeleteSingleScene(int flgs);
    void onResetDSP();
    void onAutoMuteAndLp(const QByteArray &p);
    void onUpdateFire(QString fileName);
    void onChnEqChange(const QByteArray &data);
    // A request its transfer no longer waits for: dropped while it waits.
    void onRequestWithdrawn(quint32 token);
    void onFirstFrameLoadAllScene(const QByteArray &data);
    void onSetScenePassword(const QByteArray &dat);
    void onFetchAllScene();
    void onSaveMultiSceneToPc(QString fileName);
    void onUsbLinked(bool flg);
    void onSetGroups(const QByteArray &groups);

private:
    enum class RingWrite { Nothing, Written, Failed };

    Open open();
    void resetLinkState();
    void deliverRest() override;
    void queueLinkUpRead(); // lock held
    bool enqueueLocked(const uint8_t *slot65, quint32 token = 0);
    // Pops the next report that is not void and writes it.
    RingWrite writeNextLocked();
    void sessionEnded() override;
    bool framedLink() const;
    // The legacy keep-alive, written form; it waits for no answer.
    QByteArray legacyKeepAlive() const;
    // Legacy scene selector byte of the recall and job-1 requests.
    char legacyBank() const;
    bool pushFramed(const QByteArray &report64, quint32 token = 0);
    bool pushRequest(quint8 direction, quint8 command, quint8 selector, quint8 in, quint8 out,
                     const QByteArray &data, quint32 token = 0);
    bool pushLegacy(const QByteArray &payload);
    // The first `length` bytes of `data` (callers check its size) after report id 0.
    bool pushRaw(const QByteArray &data, int length, quint32 token = 0);
    int writeSlot(const uint8_t *slot65);

    // Everything below is guarded by `lock` (see DeviceWorker).
    LinkValues given;
    quint32 handshakeState = 0;
    int tick = 0;
    SendRing ring;
    WritePace pace;
    // Raised under the lock, emitted once the slot's session ended.
    bool deferredError = false;
    bool deferredRefusal = false;
    QByteArray deferredWritten;
    quint32 deferredToken = 0;
    // The ring report written last, while the wait after it runs.
    uint8_t awaitedSlot[SlotSize] = {};
    // Per scene, the 20-byte name given since its last save (empty: none).
    QByteArray renamedScenes[AppVarLimits::SceneCount];
};
