/*
 * Declares the hidapi implementation of the HID seam; it keeps no state of its own, since each
 * open device lives in the handle open returns.
 */
#pragma once

#include "hidbackend.h"

// The default back end: the system's hidapi library.
class HidApiBackend : public HidBackend
{
public:
    int init() override;
    HidHandle *open(quint16 vendorId, quint16 productId) override;
    int setNonblocking(HidHandle *handle, int nonblock) override;
    int read(HidHandle *handle, unsigned char *data, size_t length) override;
    int write(HidHandle *handle, const unsigned char *data, size_t length) override;
    void close(HidHandle *handle) override;
    int exit() override;
};
