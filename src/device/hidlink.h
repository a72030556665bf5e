#pragma once

#include <cstddef>
#include <QtGlobal>

class HidBackend;
class HidHandle;

// One open device together with the back end that opened it, so the handle is
// always released by that same back end even if another was installed since.
// Not locked: the owner serialises every call.
class HidLink
{
public:
    HidLink() = default;
    ~HidLink();
    HidLink(const HidLink &) = delete;
    HidLink &operator=(const HidLink &) = delete;

    // Closes an earlier handle first, so there is never more than one, then
    // opens the device non-blocking.  False when it cannot be opened.
    bool open(HidBackend *hid, quint16 vendorId, quint16 productId);
    void close();
    bool isOpen() const { return handle != nullptr; }

    // Only while open; the back end's return values.
    int read(unsigned char *data, size_t length);
    int write(const unsigned char *data, size_t length);

private:
    HidBackend *backend = nullptr;
    HidHandle *handle = nullptr;
};
