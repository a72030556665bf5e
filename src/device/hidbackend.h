#pragma once

#include <cstddef>
#include <QtGlobal>

// An open device as handed out by a back end; only that back end looks inside.
class HidHandle
{
public:
    virtual ~HidHandle();
};

// The narrow HID seam: every USB access of the tool goes through the installed
// back end, with the semantics of the hidapi calls it mirrors (return values
// included: bytes transferred, 0 when nothing waits, -1 on error).
class HidBackend
{
public:
    virtual ~HidBackend();

    virtual int init() = 0;
    // Opens the first device with these ids, no serial number; null on failure.
    virtual HidHandle *open(quint16 vendorId, quint16 productId) = 0;
    virtual int setNonblocking(HidHandle *handle, int nonblock) = 0;
    virtual int read(HidHandle *handle, unsigned char *data, size_t length) = 0;
    virtual int write(HidHandle *handle, const unsigned char *data, size_t length) = 0;
    // Releases the handle; it is invalid afterwards.
    virtual void close(HidHandle *handle) = 0;
    virtual int exit() = 0;
};

// The process-wide back end: the hidapi one unless another was installed.
HidBackend *hidBackend();
// Installs `backend` (not owned; it must outlive its use).  Null restores
// hidapi.  Install before anything opens the device.
void setHidBackend(HidBackend *backend);
