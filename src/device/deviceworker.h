#pragma once

#include "hidlink.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <QMutex>
#include <QObject>

class QEvent;
class QThread;

// A USB worker: a QObject that lives on a thread of its own and makes the
// device calls of its owner.  Once it is stopped, nothing queued to it runs
// any more (a call held in the device may return long after the owner gave
// up, and Qt would deliver the rest of what was posted meanwhile), except
// what a stop that delivers it lets through first (WorkerHost::Drain).
//
// Two locks: `lock` guards the worker's values and is never held across a
// device call, so that the owner's getters return at once; the device lock
// is held by a slot throughout (a Session) and serialises the use of the
// handle.  The owner's thread never waits for it: an open that finds a slot
// in the device fails (the owner tries again later), a close leaves the
// handle to that slot to close as it returns.
class DeviceWorker : public QObject
{
    Q_OBJECT
public:
    static constexpr int OpenWaitMs = 200;

    enum class Open {
        Opened,
        Absent, // no device answers the open
        Held, // a call of this worker, or a stopped worker, still holds the device
    };

    using QObject::QObject;
    ~DeviceWorker() override;

    // Any thread; from then on the worker's queued slots do nothing.
    void requestStop() { stopping.store(true); }
    bool stopRequested() const { return stopping.load(); }

    // Any thread: queues `tick` once on the worker's thread, unless the tick
    // queued before has not started yet.  A worker held in a device call so
    // finds one tick waiting when the call returns, not all its owner's timer
    // gave meanwhile; that tick and the owner's next one may still come close
    // together, so what a tick writes keeps its pace on the clock as well
    // (UsbThread::setTickPeriod).  False when a tick was still waiting.
    template<typename Worker> bool queueTick(void (Worker::*tick)());
    bool tickWaiting() const { return tickQueued.load(); }

    // Any thread, at once.
    bool isOpen() const;
    // Any thread: closes now, or as the slot inside a device call returns.
    void UsbClose();

protected:
    // One slot's hold on the device and on the worker's values.
    class Session
    {
    public:
        explicit Session(DeviceWorker *worker);
        ~Session();
        Session(const Session &) = delete;
        Session &operator=(const Session &) = delete;

    private:
        DeviceWorker *worker;
    };

    bool event(QEvent *event) override;
    // Called by a Session as it ends, both locks released.
    virtual void sessionEnded() { }
    // On the worker's thread, once what was queued to it before a stop that
    // delivers it (WorkerHost::Drain::Queued) has run: what the worker still
    // holds for the device goes out now, within a bound of its own.
    virtual void deliverRest() { }

    // Opens the device (closing an earlier handle first); `resetLocked` runs
    // under `lock` once it is open.  Not within a Session.  Held when a slot
    // is inside a device call (on the worker's own thread: beyond
    // OpenWaitMs) or while a stopped worker may still hold the device.
    Open openDevice(quint16 productId, const std::function<void()> &resetLocked);
    // Within a Session: the device calls, `lock` released while they run.
    bool deviceIsOpen() const { return link.isOpen(); }
    int deviceRead(unsigned char *data, size_t length);
    int deviceWrite(const unsigned char *data, size_t length);

    mutable QMutex lock;

private:
    friend class WorkerHost;

    void closeIfAskedLocked();

    QMutex deviceLock;
    HidLink link;
    bool opened = false; // under lock
    bool closeAsked = false; // under lock
    std::atomic_bool stopping{false};
    std::atomic_bool tickQueued{false};
    // Stopped: counted among the lingering workers until it is destroyed.
    std::atomic_bool counted{false};
};

template<typename Worker> bool DeviceWorker::queueTick(void (Worker::*tick)())
{
    if (tickQueued.exchange(true))
        return false;
    auto *worker = static_cast<Worker *>(this);
    QMetaObject::invokeMethod(
            this,
            [this, worker, tick] {
                tickQueued.store(false);
                (worker->*tick)();
            },
            Qt::QueuedConnection);
    return true;
}

// The one way the worker's owners (model window, selection panel, update
// panel) run a worker and stop it.  The owner never waits for it.
class WorkerHost
{
public:
    static constexpr int ExitWaitMs = 2000;

    // Moves the worker to a new thread of its own and starts it.
    static QThread *start(DeviceWorker *worker);

    enum class Drain {
        No, // what is still queued to the worker is dropped
        Queued, // what was queued before the stop runs first, and what the
                // worker holds for the device goes out (DeviceWorker::deliverRest)
    };
    // Cuts the worker's signals from whatever they reach and stops it; returns
    // at once.  The worker goes on its own thread as that ends (its device
    // handle closed with it, however long a device call holds it), the thread
    // after it; both are the host's now.
    static void stop(QThread *thread, DeviceWorker *worker, Drain drain = Drain::No);

    // Workers stopped and not yet destroyed: their device handle may still be
    // open, so no worker opens the device meanwhile.
    static int lingering();

    // At the program's end, before what the workers use is torn down: waits
    // at most `ms` for the stopped workers' threads.  True when all ended.
    static bool finish(int ms = ExitWaitMs);
};
