/*
 * Forwards the HID seam to hidapi, wrapping each hid_device in a heap-allocated handle that open
 * creates and close deletes. The calls in between unwrap the handle and return -1 for a null one
 * without reaching hidapi.
 */
#include "hidapibackend.h"

#include <hidapi.h>

namespace {
class HidApiHandle : public HidHandle
{
public:
    explicit HidApiHandle(hid_device *d)
        : device(d)
    {
    }
    hid_device *device;
};

hid_device *deviceOf(HidHandle *handle)
{
    // The cast is unchecked, so a handle must come from this back end's open; null stays null.
    auto *h = static_cast<HidApiHandle *>(handle);
    return h ? h->device : nullptr;
}
} // namespace

int HidApiBackend::init()
{
    return hid_init();
}

HidHandle *HidApiBackend::open(quint16 vendorId, quint16 productId)
{
    hid_device *device = hid_open(vendorId, productId, nullptr);
    return device ? new HidApiHandle(device) : nullptr;
}

int HidApiBackend::setNonblocking(HidHandle *handle, int nonblock)
{
    hid_device *device = deviceOf(handle);
    return device ? hid_set_nonblocking(device, nonblock) : -1;
}

int HidApiBackend::read(HidHandle *handle, unsigned char *data, size_t length)
{
    hid_device *device = deviceOf(handle);
    return device ? hid_read(device, data, length) : -1;
}

int HidApiBackend::write(HidHandle *handle, const unsigned char *data, size_t length)
{
    hid_device *device = deviceOf(handle);
    return device ? hid_write(device, data, length) : -1;
}

void HidApiBackend::close(HidHandle *handle)
{
    // The device is closed before its wrapper goes; a null handle passes through both steps
    // without effect.
    if (hid_device *device = deviceOf(handle))
        hid_close(device);
    delete handle;
}

int HidApiBackend::exit()
{
    return hid_exit();
}
