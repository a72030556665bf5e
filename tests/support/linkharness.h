#pragma once

#include "dspcommunicator.h"
#include "emulatorfixture.h"
#include "usbthread.h"

#include <functional>
#include <memory>

// A model window's device link in miniature: the emulated amplifier, a worker
// ticked by hand on the test's thread and a DSPCommunicator wired to it with
// the connections a window makes (a window hands the worker's writes and
// errors on through its check that they come from its current worker; here
// watchWorker connects them directly, as there is one worker).  The answer timer is parked, so a lost answer is
// only re-sent when a test calls onAnswerTimeout().
class LinkHarness
{
public:
    explicit LinkHarness(Select model, bool open = true);

    EmulatedAmplifier &amp() const { return fixture.amp(); }
    EmulatorFixture &emulator() { return fixture; }
    UsbThread &worker() { return usb; }
    DSPCommunicator &comm() { return *communicator; }
    const AmpProfile &profile() const { return fixture.amp().profile(); }

    // Ticks until `done` holds, or until the link has been quiet (nothing
    // queued, nothing awaited) for two tick cycles; true when `done` held.
    bool pump(const std::function<bool()> &done, int maxTicks = 20000);
    // The link-up read: true once the version answer has ended it.
    bool linkUp();
    int ticks() const { return tickCount; }

    // Writes the amplifier received since the last clearLog().
    int writesReceived() const;

private:
    EmulatorFixture fixture;
    UsbThread usb;
    std::unique_ptr<DSPCommunicator> communicator;
    int tickCount = 0;
};
