/*
 * Declares the HID back end whose calls end in an amplifier object of the same process instead of
 * a USB device.
 */
#pragma once

#include "hidbackend.h"

class EmulatedAmplifier;

// The HID seam's back end that talks to an in-process emulated amplifier.
class EmulatorHidBackend : public HidBackend
{
public:
    explicit EmulatorHidBackend(EmulatedAmplifier *amplifier);

    EmulatedAmplifier *amplifier() const { return amp; }

    int init() override;
    HidHandle *open(quint16 vendorId, quint16 productId) override;
    int setNonblocking(HidHandle *handle, int nonblock) override;
    int read(HidHandle *handle, unsigned char *data, size_t length) override;
    int write(HidHandle *handle, const unsigned char *data, size_t length) override;
    void close(HidHandle *handle) override;
    int exit() override;

private:
    // Not owned: the amplifier must outlive this object, since every HID call goes through the
    // pointer.
    EmulatedAmplifier *amp;
};
