// Cost of the USB worker's hot path: one tick and one push into the ring, and
// how many heap allocations each makes (the worker's path should make none).

#include "emulatorinstaller.h"
#include "hidbackend.h"
#include "report.h"
#include "usbthread.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

// Every heap allocation goes through malloc (operator new and QByteArray alike);
// counting there catches both.  glibc lets the program interpose these.
namespace {
std::atomic<long> allocations{0};
}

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
#ifndef KORVEX_COUNT_ALLOCATIONS
    std::printf("AddressSanitizer build: allocation counts are not taken\n");
#endif
    QLoggingCategory::setFilterRules("default.debug=false");
    StubBackend stub;
    setHidBackend(&stub);
    auto *worker = new UsbThread;
    worker->UsbInit();
    uint8_t slot[UsbThread::SlotSize] = {};
    const QByteArray report
            = toWriteForm(buildFramedRequest(2, 0xA3, 0, 0, 0, QByteArray(2, '\0')));
    std::memcpy(slot, report.constData(), sizeof slot);

    print("idle tick (nothing read, ring empty)",
          measure(
                  20, 100000, [] {}, [&] { worker->UsbReadAnd(); }));

    print("tick reading a report and writing a ring slot",
          measure(
                  20, 2000,
                  [&] {
                      stub.answer = false;
                      worker->UsbInit();
                      for (int i = 0; i < UsbThread::RingSlots - 1; ++i)
                          worker->usbEnqueue(slot);
                      stub.answer = true;
                  },
                  [&] { worker->UsbReadAnd(); }));
    std::printf("  (the read report is handed on as one 64-byte QByteArray copy)\n");

    stub.answer = false;
    print("push of one 65-byte slot (usbEnqueue)",
          measure(
                  50, UsbThread::RingSlots - 1, [&] { worker->UsbInit(); },
                  [&] { worker->usbEnqueue(slot); }));

    const QByteArray frame = report.mid(1);
    print("push through onInputMatric (window path)",
          measure(
                  50, UsbThread::RingSlots - 1, [&] { worker->UsbInit(); },
                  [&] { worker->onInputMatric(frame); }));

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
                      for (int i = 0; i < 1000; ++i)
                          worker->onSrcChange(i % 6);
                  },
                  [&] { worker->UsbReadAnd(); }));
    delete worker;
    EmulatorInstaller::uninstall();
    return 0;
}
