#pragma once

#include "emulatedamplifier.h"
#include "modelflags.h"

#include <QString>

// Installs the emulated amplifier for one model behind the HID seam for the
// lifetime of the fixture; every device open in between reaches it.
class EmulatorFixture
{
public:
    // Longer than any worker takes to deliver what it holds and go.
    static constexpr int StoppedWorkersWaitMs = 10000;

    explicit EmulatorFixture(Select model, const QString &stateFile = QString());
    ~EmulatorFixture();
    EmulatorFixture(const EmulatorFixture &) = delete;
    EmulatorFixture &operator=(const EmulatorFixture &) = delete;

    EmulatedAmplifier &amp() const { return *amplifier; }
    EmulatedAmplifier *operator->() const { return amplifier; }

    // The violations as one text, for QVERIFY2 messages.
    QByteArray violationText() const;

    // The framed reports of one command the amplifier received, in order.
    QVector<AmpRequest> requests(quint8 command) const;

private:
    EmulatedAmplifier *amplifier;
};
