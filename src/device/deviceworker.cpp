#include "deviceworker.h"

#include "hidbackend.h"
#include "logging.h"
#include "protocol.h"

#include <QDebug>
#include <QEvent>
#include <QThread>

namespace {
std::atomic_int stoppingWorkers{0};
} // namespace

DeviceWorker::~DeviceWorker()
{
    link.close();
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

bool DeviceWorker::openDevice(quint16 productId, const std::function<void()> &resetLocked)
{
    if (WorkerHost::lingering() > 0) {
        qCDebug(lcUsb) << "DeviceWorker::openDevice"
                       << "a stopped worker may still hold the device: not opened";
        return false;
    }
    // The owner's thread does not wait for a slot at all; the worker's own
    // (an open it was asked for) only so long.
    const bool ownThread = QThread::currentThread() == thread();
    if (!deviceLock.tryLock(ownThread ? OpenWaitMs : 0)) {
        qCDebug(lcUsb) << "DeviceWorker::openDevice"
                       << "the worker is inside a device call: not opened";
        return false;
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
    return ok;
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

bool WorkerHost::stop(QThread *thread, DeviceWorker *worker, int waitMs, Drain drain)
{
    if (!thread) {
        delete worker;
        return true;
    }
    ++stoppingWorkers;
    const std::shared_ptr<std::atomic_bool> stopFlag = worker->stopFlag();
    // The worker goes on its own thread as that thread ends, whether the wait
    // below sees the end or not; only then is the device free again.
    QObject::connect(
            thread, &QThread::finished, thread,
            [worker] {
                delete worker;
                --stoppingWorkers;
            },
            Qt::DirectConnection);
    if (drain == Drain::Queued) {
        QMetaObject::invokeMethod(
                worker,
                [worker] {
                    worker->requestStop();
                    QThread::currentThread()->quit();
                },
                Qt::QueuedConnection);
    } else {
        stopFlag->store(true);
        // A slot that retries (the update request) gives up at once.
        thread->requestInterruption();
        thread->quit();
    }
    if (thread->wait(qMax(0, waitMs))) {
        delete thread;
        return true;
    }
    // Still inside a device call: a thread killed there would keep the
    // device for ever.  Nothing queued behind the call runs when it returns
    // (the worker may be gone already: only its flag is touched).
    stopFlag->store(true);
    thread->requestInterruption();
    thread->quit();
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // It may have ended before the connection was made.
    if (thread->wait(0))
        delete thread;
    return false;
}

int WorkerHost::lingering()
{
    return stoppingWorkers.load();
}
