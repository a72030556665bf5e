// Cost of the USB worker's hot path: one tick and one push into the ring, and
// how many heap allocations each makes (the worker's path should make none);
// how long the owner's stop takes while the worker is held in a write, and a
// close's delivery of what the worker holds when answers are lost.

#include "benchcommon.h"
#include "emulatedamplifier.h"
#include "emulatorinstaller.h"
#include "hidbackend.h"
#include "report.h"
#include "usbthread.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QThread>

// Every heap allocation goes through malloc (operator new and QByteArray alike);
// counting there catches both.  glibc lets the program interpose these.
namespace {
std::atomic<long> allocations{0};
bool smokeRun = false;
} // namespace

#ifndef __SANITIZE_ADDRESS__
#define KORVEX_COUNT_ALLOCATIONS 1
extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t n, size_t size);
void *__libc_realloc(void *p, size_t size);

void *malloc(size_t size)
{
    ++allocations;
    return __libc_malloc(size);
}

void *calloc(size_t n, size_t size)
{
    ++allocations;
    return __libc_calloc(n, size);
}

void *realloc(void *p, size_t size)
{
    ++allocations;
    return __libc_realloc(p, size);
}
}
#endif

namespace {
// A device that is always there: reads give nothing or one canned answer.
class StubBackend : public HidBackend
{
public:
    bool answer = false;
    int init() override { return 0; }
    HidHandle *open(quint16, quint16) override { return new HidHandle; }
    int setNonblocking(HidHandle *, int) override { return 0; }
    int read(HidHandle *, unsigned char *data, size_t length) override
    {
        if (!answer)
            return 0;
        std::memset(data, 0, length);
        data[0] = 0xA5;
        data[1] = 0x5A;
        return 64;
    }
    int write(HidHandle *, const unsigned char *, size_t length) override { return int(length); }
    void close(HidHandle *handle) override { delete handle; }
    int exit() override { return 0; }
};

struct Figure
{
    double nsPerOp;
    double allocsPerOp;
};

template<typename Setup, typename Op>
Figure measure(int rounds, int opsPerRound, Setup setup, Op op)
{
    if (smokeRun) {
        rounds = 1;
        opsPerRound = std::min(opsPerRound, 16);
    }
    qint64 ns = 0;
    long allocs = 0;
    for (int r = 0; r < rounds; ++r) {
        setup();
        const long a0 = allocations.load();
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < opsPerRound; ++i)
            op();
        ns += t.nsecsElapsed();
        allocs += allocations.load() - a0;
    }
    const double ops = double(rounds) * opsPerRound;
    return {ns / ops, allocs / ops};
}

void print(const char *what, const Figure &f)
{
    std::printf("%-48s %9.1f ns   %6.3f allocations\n", what, f.nsPerOp, f.allocsPerOp);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    smokeRun = Bench::smoke(argc, argv);
#ifndef KORVEX_COUNT_ALLOCATIONS
    std::printf("AddressSanitizer build: allocation counts are not taken\n");
#endif
    QLoggingCategory::setFilterRules("default.debug=false");
    StubBackend stub;
    setHidBackend(&stub);
    auto *worker = new UsbThread;
    worker->UsbInit();
    // EQ band writes of as many targets as the ring has slots, so none merges.
    const int capacity = UsbThread::RingSlots - 1;
    std::vector<uint8_t> slotBytes(size_t(capacity) * UsbThread::SlotSize);
    std::vector<QByteArray> frames;
    for (int i = 0; i < capacity; ++i) {
        const QByteArray report = toWriteForm(
                buildFramedRequest(2, 0x10, 0, 0, quint8(1 + i % 16),
                                   QByteArray(1, char(i / 16)) + QByteArray(7, '\0')));
        std::memcpy(&slotBytes[size_t(i) * UsbThread::SlotSize], report.constData(),
                    UsbThread::SlotSize);
        frames.push_back(report.mid(1));
    }
    auto slot = [&slotBytes](int i) { return &slotBytes[size_t(i) * UsbThread::SlotSize]; };
    int next = 0;

    print("idle tick (nothing read, ring empty)",
          measure(
                  20, 100000, [] {}, [&] { worker->UsbReadAnd(); }));

    print("tick reading a report and writing a ring slot",
          measure(
                  20, 2000,
                  [&] {
                      stub.answer = false;
                      worker->UsbInit();
                      for (int i = 0; i < capacity; ++i)
                          worker->usbEnqueue(slot(i));
                      stub.answer = true;
                  },
                  [&] { worker->UsbReadAnd(); }));
    std::printf("  (the read report is handed on as one 64-byte QByteArray copy)\n");

    stub.answer = false;
    print("push of one 65-byte slot (usbEnqueue)",
          measure(
                  50, capacity,
                  [&] {
                      worker->UsbInit();
                      next = 0;
                  },
                  [&] { worker->usbEnqueue(slot(next++)); }));

    print("push through onInputMatric (window path)",
          measure(
                  50, capacity,
                  [&] {
                      worker->UsbInit();
                      next = 0;
                  },
                  [&] { worker->onInputMatric(frames[size_t(next++)]); }));

    // A drag: 16 targets wait and every push supersedes one of them.
    print("push merging into 16 waiting targets",
          measure(
                  50, capacity,
                  [&] {
                      worker->UsbInit();
                      for (int i = 0; i < 16; ++i)
                          worker->usbEnqueue(slot(i));
                      next = 0;
                  },
                  [&] { worker->usbEnqueue(slot(next++ % 16)); }));

    // The worst case: the oldest of a full ring of targets is superseded.
    print("push merging into a full ring, oldest target",
          measure(
                  20, 2000,
                  [&] {
                      worker->UsbInit();
                      for (int i = 0; i < capacity; ++i)
                          worker->usbEnqueue(slot(i));
                  },
                  [&] { worker->usbEnqueue(slot(0)); }));

    delete worker;
    setHidBackend(nullptr);

    // The whole link with the emulated amplifier behind the seam (its parser
    // and answer builder included), for reference.
    EmulatorInstaller::install(Model::W47);
    worker = new UsbThread;
    worker->UsbInit();
    print("tick against the emulated amplifier (W47)",
          measure(
                  20, 2000,
                  [&] {
                      // Valid on the W47: 16 outputs x 31 bands.
                      for (int i = 0; i < 16 * 31; ++i)
                          worker->usbEnqueue(slot(i));
                  },
                  [&] { worker->UsbReadAnd(); }));
    delete worker;

    // The owner's stop while its worker is held in a write, as on a stalled
    // bus: it waits for nothing (the worker goes once the write returns).
    EmulatedAmplifier *amp = EmulatorInstaller::installed();
    const int rounds = smokeRun ? 1 : 20;
    qint64 stopNs = 0;
    for (int r = 0; r < rounds; ++r) {
        auto *held = new UsbThread;
        held->UsbInit();
        QThread *thread = WorkerHost::start(held);
        amp->holdWrites(true);
        // Tick 0 writes the keep-alive, which the amplifier holds.
        held->queueTick(&UsbThread::UsbReadAnd);
        while (amp->heldWrites() == 0)
            QThread::usleep(100);
        QElapsedTimer t;
        t.start();
        WorkerHost::stop(thread, held);
        stopNs += t.nsecsElapsed();
        amp->holdWrites(false);
        WorkerHost::finish();
    }
    std::printf("%-48s %9.1f us\n", "owner's stop, its worker held in a write",
                double(stopNs) / rounds / 1000.0);

    // A close that delivers ten edits the worker still holds, answers lost on
    // the way: until the worker is gone, within the delivery's bound.
    const int closeRounds = smokeRun ? 1 : 5;
    for (int lost = 0; lost <= 2; ++lost) {
        qint64 closeNs = 0;
        for (int r = 0; r < closeRounds; ++r) {
            auto *closing = new UsbThread;
            closing->UsbInit();
            for (int i = 0; i < 10; ++i)
                closing->usbEnqueue(slot(i));
            amp->dropAnswers(lost, 0x10);
            QThread *thread = WorkerHost::start(closing);
            QElapsedTimer t;
            t.start();
            WorkerHost::stop(thread, closing, WorkerHost::Drain::Queued);
            WorkerHost::finish();
            closeNs += t.nsecsElapsed();
        }
        char what[64];
        std::snprintf(what, sizeof what, "close delivering ten edits, %d of their answers lost",
                      lost);
        std::printf("%-48s %9.1f ms\n", what, double(closeNs) / closeRounds / 1e6);
    }
    EmulatorInstaller::uninstall();
    return 0;
}
