// The whole link-up read of a W47 (16 outputs, 12 inputs) and of an R3 (6
// outputs, 4 inputs) against the emulated amplifier, in worker ticks against
// the least the exchange can take (one report per tick, the keep-alive and
// the ticks that write nothing included), and in wall-clock time per read.
// The worker and the protocol engine are wired as a window wires them.

#include "benchcommon.h"
#include "dspcommunicator.h"
#include "emulatorinstaller.h"
#include "modelflags.h"
#include "usbthread.h"

#include <cstdio>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

namespace {

struct Amp
{
    const char *name;
    Select model;
    int outs;
    int ins;
    int answers() const { return 3 + 6 * outs + 3 * ins + 7 + 3 + 5; }
};

// One read, tick by tick; the ticks from the start of the read (the worker's
// handshake reaching 4) to its last answer, or -1 when it never finished.
int linkUpTicks(const Amp &amp)
{
    UsbThread worker;
    DSPCommunicator comm(unsigned(amp.outs), unsigned(amp.ins));
    bool done = false;
    comm.watchWorker(&worker);
    QObject::connect(&worker, &UsbThread::usbInitFinish, &comm, &DSPCommunicator::expectLinkUpRead);
    QObject::connect(&comm, &DSPCommunicator::eqParams_0x16, &worker, &UsbThread::onInputMatric);
    QObject::connect(&worker, &UsbThread::readData, &comm,
                     [&comm](const QByteArray &r) { comm._recv_data_handle(r); });
    QObject::connect(&comm, &DSPCommunicator::loadingProgressUpdated,
                     [&done](bool last) { done = done || last; });
    if (worker.UsbInit() != 0)
        return -1;
    int started = -1;
    int ticks = 0;
    for (int tick = 0; tick < 100000 && !done; ++tick) {
        worker.UsbReadAnd();
        if (started < 0 && worker.handshake() == 4)
            started = tick;
        ticks = tick - started + 1;
    }
    return done ? ticks : -1;
}

// Ticks the worker needs at best: every tick writes one report except
// positions 0 (the keep-alive goes there) and 50; one more reads the last answer.
int minimumTicks(int answers, int startPosition)
{
    int ticks = 1; // the tick that queues the first request
    int written = 0;
    for (int pos = (startPosition + 1) % UsbThread::CycleTicks; written < answers;
         pos = (pos + 1) % UsbThread::CycleTicks) {
        ++ticks;
        if (pos != 0 && pos != 50)
            ++written;
    }
    return ticks + 1;
}

bool run(const Amp &amp, int repeats)
{
    EmulatorInstaller::install(amp.model);
    const int ticks = linkUpTicks(amp);
    if (ticks < 0) {
        std::printf("%s link-up read did not finish\n", amp.name);
        EmulatorInstaller::uninstall();
        return false;
    }
    const int least = minimumTicks(amp.answers(), 50);
    std::vector<double> ms;
    for (int k = 0; k < repeats; ++k) {
        QElapsedTimer timer;
        timer.start();
        if (linkUpTicks(amp) < 0) {
            std::printf("%s link-up read did not finish\n", amp.name);
            EmulatorInstaller::uninstall();
            return false;
        }
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    EmulatorInstaller::uninstall();

    std::printf("%s link-up read: %d answers\n", amp.name, amp.answers());
    std::printf("  worker ticks: %d (least possible %d), ratio %.2f\n", ticks, least,
                double(ticks) / least);
    std::printf("  at the windows' 10 ms tick: %.2f s (least %.2f s)\n", ticks / 100.0,
                least / 100.0);
    Bench::print("wall clock per read, ticks back to back", Bench::spread(ms), "ms");
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Bench::quiet();
    const int repeats = Bench::smoke(argc, argv) ? 1 : 50;
    const bool ok
            = run({"W47", Model::W47, 16, 12}, repeats) && run({"R3", Model::R3, 6, 4}, repeats);
    return ok ? 0 : 1;
}
