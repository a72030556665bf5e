#include "deviceworker.h"

#include "hidbackend.h"
#include "logging.h"
#include "protocol.h"

#include <memory>
#include <QDeadlineTimer>
#include <QDebug>
#include <QEvent>
#include <QList>
#include <QMetaMethod>
#include <QPointer>
#include <QThread>

namespace {
std::atomic_int stoppedWorkers{0};

// The threads of stopped workers not yet deleted; the owners' thread only.
QList<QPointer<QThread>> &stoppedThreads()
{
    static QList<QPointer<QThread>> threads;
    return threads;
}

// Every signal the worker's classes declare (QObject's own, destroyed above
// all, stays connected).
void cutSignals(DeviceWorker *worker)
{
    const QMetaObject *meta = worker->metaObject();
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal)
            QObject::disconnect(worker, method, nullptr, QMetaMethod());
    }
}
} // namespace

DeviceWorker::~DeviceWorker()
{
    link.close();
    if (counted)
        --stoppedWorkers;
}

bool DeviceWorker::event(QEvent *event)
{
    // Queued slot calls and functors arrive as meta-call events.
    if (event->type() == QEvent::MetaCall && stopRequested())
        return true;
    return QObject::event(event);
}

DeviceWorker::Session::Session(DeviceWorker *worker)
    : worker(worker)
{
    worker->deviceLock.lock();
    worker->lock.lock();
    worker->closeIfAskedLocked();
}

DeviceWorker::Session::~Session()
{
    worker->closeIfAskedLocked();
    worker->lock.unlock();
    worker->deviceLock.unlock();
    worker->sessionEnded();
}

void DeviceWorker::closeIfAskedLocked()
{
    if (!closeAsked)
        return;
    closeAsked = false;
    opened = false;
    link.close();
}

bool DeviceWorker::isOpen() const
{
    QMutexLocker locker(&lock);
    return opened;
}

void DeviceWorker::UsbClose()
{
    if (!deviceLock.tryLock()) {
        QMutexLocker locker(&lock);
        closeAsked = true;
        return;
    }
    link.close();
    {
        QMutexLocker locker(&lock);
        opened = false;
        closeAsked = false;
    }
    deviceLock.unlock();
}

DeviceWorker::Open DeviceWorker::openDevice(quint16 productId,
                                            const std::function<void()> &resetLocked)
{
    if (WorkerHost::lingering() > 0) {
        qCDebug(lcUsb) << "DeviceWorker::openDevice"
                       << "a stopped worker may still hold the device: not opened";
        return Open::Held;
    }
    // The owner's thread does not wait for a slot at all; the worker's own
    // (an open it was asked for) only so long.
    const bool ownThread = QThread::currentThread() == thread();
    if (!deviceLock.tryLock(ownThread ? OpenWaitMs : 0)) {
        qCDebug(lcUsb) << "DeviceWorker::openDevice"
                       << "the worker is inside a device call: not opened";
        return Open::Held;
    }
    HidBackend *hid = hidBackend();
    hid->init();
    // A re-open closes the earlier handle first: there is never more than one.
    const bool ok = link.open(hid, Usb::VendorId, productId);
    {
        QMutexLocker locker(&lock);
        opened = ok;
        closeAsked = false;
        if (ok)
            resetLocked();
    }
    deviceLock.unlock();
    return ok ? Open::Opened : Open::Absent;
}

int DeviceWorker::deviceRead(unsigned char *data, size_t length)
{
    lock.unlock();
    const int result = link.read(data, length);
    lock.lock();
    return result;
}

int DeviceWorker::deviceWrite(const unsigned char *data, size_t length)
{
    lock.unlock();
    const int result = link.write(data, length);
    lock.lock();
    return result;
}

QThread *WorkerHost::start(DeviceWorker *worker)
{
    auto *thread = new QThread;
    worker->moveToThread(thread);
    thread->start(QThread::InheritPriority);
    return thread;
}

void WorkerHost::stop(QThread *thread, DeviceWorker *worker, Drain drain)
{
    if (!thread) {
        delete worker;
        return;
    }
    // Nothing it still tells (a write, a report, an error) reaches its owner
    // or the protocol engine: those belong to a link that has ended.
    cutSignals(worker);
    // Until the worker is destroyed its handle may be open.
    worker->counted = true;
    ++stoppedWorkers;
    // The worker is used only before its release is wired to the thread's
    // end: the thread may end by itself at any moment, and its end deletes
    // the worker.
    if (drain == Drain::Queued) {
        QMetaObject::invokeMethod(
                worker,
                [worker] {
                    worker->deliverRest();
                    worker->requestStop();
                    QThread::currentThread()->quit();
                },
                Qt::QueuedConnection);
    } else {
        worker->requestStop();
        // A slot that retries (the update request) gives up at once.
        thread->requestInterruption();
        thread->quit();
    }
    // Whoever sees the thread's end first deletes the worker.
    const auto claimed = std::make_shared<std::atomic_bool>(false);
    const auto release = [worker, claimed] {
        if (!claimed->exchange(true))
            delete worker;
    };
    QObject::connect(thread, &QThread::finished, thread, release, Qt::DirectConnection);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QList<QPointer<QThread>> &threads = stoppedThreads();
    threads.removeAll(nullptr);
    threads.append(thread);
    // A thread that ended before the connections were made told no one: its
    // worker would stay counted, and the device closed to others.
    if (thread->isFinished()) {
        thread->wait();
        release();
        threads.removeAll(thread);
        delete thread;
    }
}

int WorkerHost::lingering()
{
    return stoppedWorkers.load();
}

bool WorkerHost::finish(int ms)
{
    const QDeadlineTimer deadline(qMax(0, ms));
    QList<QPointer<QThread>> &threads = stoppedThreads();
    bool ended = true;
    for (const QPointer<QThread> &thread : qAsConst(threads)) {
        if (thread && !thread->wait(deadline))
            ended = false;
    }
    // The deletions their ends posted need an event loop that has gone.
    for (const QPointer<QThread> &thread : qAsConst(threads)) {
        if (thread && thread->isFinished())
            delete thread.data();
    }
    threads.removeAll(nullptr);
    if (!ended)
        qCWarning(lcUsb) << "WorkerHost::finish" << lingering()
                         << "stopped workers still inside a device call";
    return ended && lingering() == 0;
}
