#ifndef DEVICEGATE_H
#define DEVICEGATE_H

#include <functional>
#include <utility>

// What a dialog asks before it starts a device action (a scene's load, save
// or delete, a file's upload, a factory reset, a firmware update): whether
// an amplifier is attached.  The title bar decides it and, where none is,
// has the user told so; a dialog given no gate goes ahead.
class DeviceGate
{
public:
    DeviceGate() = default;
    explicit DeviceGate(std::function<bool()> admit)
        : m_admit(std::move(admit))
    {
    }

    bool admits() const { return !m_admit || m_admit(); }

private:
    std::function<bool()> m_admit;
};

#endif // DEVICEGATE_H
