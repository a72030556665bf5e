/*
 * Passes each HID call on to the emulated amplifier, which knows its connections by integer id.
 * open() wraps such an id in a heap-allocated handle, the other calls unwrap it through idOf(),
 * and close() frees it, so a handle must not be used after close().
 */
#include "emulatorhidbackend.h"

#include "emulatedamplifier.h"

namespace {
class EmulatorHandle : public HidHandle
{
public:
    explicit EmulatorHandle(int i)
        : id(i)
    {
    }
    const int id;
};

// The cast is unchecked and holds only for handles made by open() below; null becomes -1.
int idOf(HidHandle *handle)
{
    auto *h = static_cast<EmulatorHandle *>(handle);
    return h ? h->id : -1;
}
} // namespace

EmulatorHidBackend::EmulatorHidBackend(EmulatedAmplifier *amplifier)
    : amp(amplifier)
{
}

int EmulatorHidBackend::init()
{
    return amp->hidInit();
}

HidHandle *EmulatorHidBackend::open(quint16 vendorId, quint16 productId)
{
    const int id = amp->open(vendorId, productId);
    // Ids start at 1; zero or a negative result counts as a failed open.
    return id > 0 ? new EmulatorHandle(id) : nullptr;
}

int EmulatorHidBackend::setNonblocking(HidHandle *handle, int nonblock)
{
    return amp->setNonblocking(idOf(handle), nonblock);
}

int EmulatorHidBackend::read(HidHandle *handle, unsigned char *data, size_t length)
{
    return amp->read(idOf(handle), data, length);
}

int EmulatorHidBackend::write(HidHandle *handle, const unsigned char *data, size_t length)
{
    return amp->write(idOf(handle), data, length);
}

void EmulatorHidBackend::close(HidHandle *handle)
{
    if (!handle)
        return;
    amp->close(idOf(handle));
    delete handle;
}

int EmulatorHidBackend::exit()
{
    return amp->hidExit();
}
