/*
 * Ties a handle to its back end: open sets both, close clears both, so closing twice releases
 * once. Reads and writes use the pair unchecked.
 */
#include "hidlink.h"

#include "hidbackend.h"

HidLink::~HidLink()
{
    close();
}

bool HidLink::open(HidBackend *hid, quint16 vendorId, quint16 productId)
{
    close();
    HidHandle *opened = hid->open(vendorId, productId);
    if (!opened)
        return false;
    // Set only after success, so a failed open leaves the link closed.
    backend = hid;
    handle = opened;
    hid->setNonblocking(handle, 1);
    return true;
}

void HidLink::close()
{
    if (handle && backend)
        backend->close(handle);
    handle = nullptr;
    backend = nullptr;
}

int HidLink::read(unsigned char *data, size_t length)
{
    return backend->read(handle, data, length);
}

int HidLink::write(const unsigned char *data, size_t length)
{
    return backend->write(handle, data, length);
}
