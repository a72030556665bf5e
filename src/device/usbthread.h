#pragma once

#include "hidlink.h"

#include <cstdint>
#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVector>

// The USB worker of a model window and of the model-selection panel.  Lives on
// a worker thread; its owner opens the device (UsbInit) on its own thread and
// drives the ticks from a timer.  Reports cross threads as 64-byte QByteArray
// copies, so no receiver ever owns or frees a raw buffer.
class UsbThread : public QObject
{
    Q_OBJECT
public:
    static constexpr int RingSlots = 2048;
    static constexpr int SlotSize = 65;
    static constexpr int CycleTicks = 101;
    static constexpr int KeepAliveWaitCycles = 10;
    static constexpr int AnswerWaitTicks = 500;
    static constexpr int UpdateWriteAttempts = 50; // 20 ms apart: about a second

    explicit UsbThread(QObject *parent = nullptr);
    ~UsbThread() override;

    // Owner-called, on the owner's thread.  A re-open closes the earlier
    // handle first, so there is never more than one.
    int UsbInit();
    void UsbClose();

    // Queues one 65-byte slot (write form); false (logged) when the ring is full.
    bool usbEnqueue(const uint8_t *slot65);

    // Introspection for tests and diagnostics.
    bool isOpen() const;
    int pendingCount() const;
    QByteArray pendingSlot(int index) const; // 65 bytes, 0 = next to go out
    int currentTick() const;
    bool isAwaitingAnswer() const;
    int answerWaitLeft() const;
    quint32 handshake() const;

signals:
    void readData(QByteArray report);
    void usbError();
    void usbInitFinish();
    void UpdateFire_14Cmd();

public slots:
    void UsbReadAnd();
    void UsbReadAndHandshake();
    void doWork(int job);
    void onInputMatric(const QByteArray &data);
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
    void onFirstFrameLoadAllScene(const QByteArray &data);
    void onSetScenePassword(const QByteArray &dat);
    void onFetchAllScene();
    void onSaveMultiSceneToPc(QString fileName);
    void onUsbLinked(bool flg);
    void onSetGroups(const QByteArray &groups);

private:
    void resetLinkState();
    void queueLinkUpRead(); // lock held
    bool enqueueLocked(const uint8_t *slot65);
    bool pushFramed(const QByteArray &report64);
    bool pushRequest(quint8 direction, quint8 command, quint8 selector, quint8 in, quint8 out,
                     const QByteArray &data);
    bool pushLegacy(const QByteArray &payload);
    // The first `length` bytes of `data` (callers check its size) after report id 0.
    bool pushRaw(const QByteArray &data, int length);
    int writeSlot(const uint8_t *slot65);

    // Guards everything below: UsbInit/UsbClose run on the owner's thread
    // while ticks and slots run on the worker.
    mutable QMutex lock;
    HidLink link;
    quint32 handshakeState = 0;
    int tick = 0;
    int awaitingAnswer = 0;
    int keepAliveWait = 0;
    int answerWait = 0;
    uint8_t ring[RingSlots][SlotSize];
    int ringHead = 0;
    int ringTail = 0;
};
