/*
 * Runs the device link on the calling thread: the constructor joins worker and communicator by
 * signals, and pump() does a worker loop's job by calling UsbReadAnd() once per tick. All
 * connections are made before UsbInit(), so that what it emits already has its receivers. linkUp()
 * is pump() with a signal as its condition, so it too gives up on a quiet link.
 */
#include "linkharness.h"

#include "protocol.h"
#include "report.h"

#include <QObject>
#include <QSignalSpy>

LinkHarness::LinkHarness(Select model, bool open)
    : fixture(model)
    , communicator(new DSPCommunicator(unsigned(fixture.amp().profile().outputs),
                                       unsigned(fixture.amp().profile().inputs)))
{
    // One hour in milliseconds, far longer than a test runs.
    communicator->setAnswerTimeout(3600 * 1000);
    QObject::connect(communicator.get(), &DSPCommunicator::eqParams_0x16, &usb,
                     &UsbThread::onInputMatric);
    DSPCommunicator *comm = communicator.get();
    QObject::connect(&usb, &UsbThread::readData, comm,
                     [comm](const QByteArray &report) { comm->_recv_data_handle(report); });
    comm->watchWorker(&usb);
    QObject::connect(&usb, &UsbThread::usbInitFinish, comm, &DSPCommunicator::expectLinkUpRead);
    if (open)
        usb.UsbInit();
}

bool LinkHarness::pump(const std::function<bool()> &done, int maxTicks)
{
    // Counts idle ticks in a row; one busy tick starts it again from 0.
    int quiet = 0;
    for (int k = 0; k < maxTicks; ++k) {
        if (done())
            return true;
        usb.UsbReadAnd();
        ++tickCount;
        // An empty queue is not enough, as the last request sent may still await its answer.
        const bool idle = usb.pendingCount() == 0 && !usb.isAwaitingAnswer();
        // Before tick 50 of a fresh link nothing is queued yet.
        quiet = idle && usb.handshake() != 0 ? quiet + 1 : 0;
        // The tick just made may have met the condition, so it is asked once more.
        if (quiet > 2 * UsbThread::CycleTicks)
            return done();
    }
    return done();
}

bool LinkHarness::linkUp()
{
    // The spy sees only signals emitted from here on, so the link-up read must not have ended
    // before this call.
    QSignalSpy end(communicator.get(), &DSPCommunicator::loadingProgressUpdated);
    return pump([&] {
        for (const QList<QVariant> &args : end)
            if (args.at(0).toBool())
                return true;
        return false;
    });
}

int LinkHarness::writesReceived() const
{
    // Unframed requests and other directions stay out of the count.
    int n = 0;
    for (const AmpRequest &r : fixture.amp().received())
        if (r.framed && r.direction == Report::DirWrite)
            ++n;
    return n;
}
