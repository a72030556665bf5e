/*
 * Keeps the installed back end in an atomic pointer and, while that is null, hands out a static
 * hidapi one built on first use.
 */
#include "hidbackend.h"

#include "hidapibackend.h"

#include <atomic>

namespace {
std::atomic<HidBackend *> installed{nullptr};
} // namespace

HidHandle::~HidHandle() = default;

HidBackend::~HidBackend() = default;

HidBackend *hidBackend()
{
    HidBackend *backend = installed.load();
    if (backend)
        return backend;
    static HidApiBackend hidapi;
    return &hidapi;
}

void setHidBackend(HidBackend *backend)
{
    installed.store(backend);
}
