#pragma once

#include "deviceworker.h"
#include "emulatedamplifier.h"

#include <atomic>
#include <memory>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QtTest>

// Holds the amplifier's writes (as a stalled bus does) for a scope: the hold
// is released on every exit, so a check that fails on the way cannot leave a
// worker stuck in the device.
class HeldWrites
{
public:
    explicit HeldWrites(EmulatedAmplifier &amp)
        : amp(amp)
    {
        amp.holdWrites(true);
    }
    ~HeldWrites() { release(); }
    HeldWrites(const HeldWrites &) = delete;
    HeldWrites &operator=(const HeldWrites &) = delete;

    void release() { amp.holdWrites(false); }

private:
    EmulatedAmplifier &amp;
};

// Tells when a worker and its thread are gone.  The worker goes on its own
// thread: a QPointer read here could see it half destroyed, so its end is a
// flag it sets as it goes.
class WorkerWatch
{
public:
    explicit WorkerWatch(QObject *worker)
        : thread(worker->thread())
    {
        QObject::connect(worker, &QObject::destroyed, [flag = workerGone] { *flag = true; });
    }

    bool workerAlive() const { return !*workerGone; }
    bool threadRunning() const { return thread && thread->isRunning(); }
    bool gone() const { return *workerGone && !thread; }

private:
    const std::shared_ptr<std::atomic_bool> workerGone = std::make_shared<std::atomic_bool>(false);
    QPointer<QThread> thread;
};

// Deletes an owner (a panel) while a write of its worker is held: the stop
// waits for nothing (the write is still held when it returns) and the event
// loop runs on; once the write is released the worker, its thread and the
// handle go.
template<typename Owner>
void checkStopLeavesHeldWorker(EmulatedAmplifier &amp, std::unique_ptr<Owner> owner)
{
    const WorkerWatch watch(owner->usbThread());
    HeldWrites held(amp);
    for (int i = 0; i < 400 && amp.heldWrites() == 0; ++i) {
        owner->onTimerOut();
        QTest::qWait(5);
    }
    QCOMPARE(amp.heldWrites(), 1);
    owner.reset();
    QVERIFY(watch.workerAlive());
    QCOMPARE(amp.heldWrites(), 1);
    bool handled = false;
    QMetaObject::invokeMethod(
            qApp, [&handled] { handled = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(handled);
    QCOMPARE(amp.heldWrites(), 1);
    QCOMPARE(amp.openHandleCount(), 1);

    held.release();
    QTRY_VERIFY(watch.gone());
    QCOMPARE(amp.openHandleCount(), 0);
    QCOMPARE(WorkerHost::lingering(), 0);
    QVERIFY2(amp.violations().isEmpty(), qPrintable(amp.violations().join(QStringLiteral("; "))));
}
