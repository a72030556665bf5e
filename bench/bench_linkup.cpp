// The whole link-up read of a W47 (16 outputs, 12 inputs) against the emulated
// amplifier, in worker ticks against the least the exchange can take (one
// report per tick, the keep-alive and the ticks that write nothing included),
// and in wall-clock time per read.

#include "dspcommunicator.h"
#include "emulatorinstaller.h"
#include "modelflags.h"
#include "usbthread.h"

#include <cstdio>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

namespace {
constexpr int Outs = 16;
constexpr int Ins = 12;
constexpr int Answers = 3 + 6 * Outs + 3 * Ins + 7 + 3 + 5;

bool linkUpOnce()
{
    UsbThread worker;
    DSPCommunicator comm(Outs, Ins);
    bool done = false;
    QObject::connect(&comm, &DSPCommunicator::eqParams_0x16, &worker, &UsbThread::onInputMatric);
    QObject::connect(&worker, &UsbThread::readData, &comm,
                     [&comm](const QByteArray &r) { comm._recv_data_handle(r); });
    QObject::connect(&comm, &DSPCommunicator::loadingProgressUpdated,
                     [&done](bool last) { done = done || last; });
    if (worker.UsbInit() != 0)
        return false;
    for (int tick = 0; tick < 100000 && !done; ++tick)
        worker.UsbReadAnd();
    return done;
}

// Ticks the worker needs at best: every tick writes one report except
// positions 0 (the keep-alive goes there) and 50; one more reads the last answer.
int minimumTicks(int startPosition)
{
    int ticks = 1; // the tick that queues the first request
    int written = 0;
    for (int pos = (startPosition + 1) % UsbThread::CycleTicks; written < Answers;
         pos = (pos + 1) % UsbThread::CycleTicks) {
        ++ticks;
        if (pos != 0 && pos != 50)
            ++written;
    }
    return ticks + 1;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.warning=false"));
    EmulatorInstaller::install(Model::W47);

    // One counted read, tick by tick.
    int ticks = 0;
    {
        UsbThread worker;
        DSPCommunicator comm(Outs, Ins);
        bool done = false;
        QObject::connect(&comm, &DSPCommunicator::eqParams_0x16, &worker,
                         &UsbThread::onInputMatric);
        QObject::connect(&worker, &UsbThread::readData, &comm,
                         [&comm](const QByteArray &r) { comm._recv_data_handle(r); });
        QObject::connect(&comm, &DSPCommunicator::loadingProgressUpdated,
                         [&done](bool last) { done = done || last; });
        worker.UsbInit();
        int started = -1;
        for (int tick = 0; tick < 100000 && !done; ++tick) {
            worker.UsbReadAnd();
            if (started < 0 && worker.handshake() == 4)
                started = tick;
            ticks = tick - started + 1;
        }
        if (!done) {
            std::printf("link-up read did not finish\n");
            return 1;
        }
    }
    const int least = minimumTicks(50);

    constexpr int Repeats = 50;
    QElapsedTimer timer;
    timer.start();
    for (int k = 0; k < Repeats; ++k) {
        if (!linkUpOnce()) {
            std::printf("link-up read did not finish\n");
            return 1;
        }
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6 / Repeats;

    std::printf("W47 link-up read: %d answers\n", Answers);
    std::printf("  worker ticks: %d (least possible %d), ratio %.2f\n", ticks, least,
                double(ticks) / least);
    std::printf("  at the windows' 10 ms tick: %.2f s (least %.2f s)\n", ticks / 100.0,
                least / 100.0);
    std::printf("  wall clock per read, ticks back to back: %.3f ms\n", ms);
    EmulatorInstaller::uninstall();
    return 0;
}
