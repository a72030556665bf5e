/*
 * Keeps the process's one emulated amplifier with its back end and switches the HID seam to them.
 * installFromEnvironment() parses the variable and hands a valid choice to install(); tests can
 * call install() directly. One mutex guards the shared pair in install(), uninstall() and
 * installed().
 */
#include "emulatorinstaller.h"

#include "emulatedamplifier.h"
#include "emulatorhidbackend.h"
#include "logging.h"

#include <memory>
#include <QDebug>
#include <QMutex>

namespace {
struct Installation
{
    // Declared before the backend so that it is destroyed after it; the backend holds a raw
    // pointer to it.
    std::unique_ptr<EmulatedAmplifier> amplifier;
    std::unique_ptr<EmulatorHidBackend> backend;
};

QMutex installLock;

// Built on first use; callers hold installLock.
Installation &current()
{
    static Installation installation;
    return installation;
}
} // namespace

EmulatorInstaller::Choice EmulatorInstaller::parse(const QString &text)
{
    Choice choice;
    QString label = text.trimmed();
    const int colon = label.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        const QString suffix = label.mid(colon + 1);
        // The suffix must match exactly: "W47:update" leaves the label "W47", while "W47:" or
        // "W47:Update" comes back invalid.
        if (suffix != QLatin1String("update"))
            return choice;
        choice.update = true;
        label.truncate(colon);
    }
    choice.model = modelFromLabel(label);
    choice.valid = choice.model != 0;
    return choice;
}

bool EmulatorInstaller::installFromEnvironment()
{
    const QString text = qEnvironmentVariable("KORVEX_AMP_EMULATOR");
    if (text.isEmpty())
        return false;
    const Choice choice = parse(text);
    if (!choice.valid) {
        qCDebug(lcEmulator) << "EmulatorInstaller::installFromEnvironment"
                            << "unknown model" << text;
        return false;
    }
    install(choice.model, qEnvironmentVariable("KORVEX_AMP_EMULATOR_STATE"), choice.update);
    qCDebug(lcEmulator) << "EmulatorInstaller::installFromEnvironment"
                        << "emulated amplifier" << text;
    return true;
}

// The returned pointer stays owned here and dies with the next install() or uninstall().
EmulatedAmplifier *EmulatorInstaller::install(Select model, const QString &stateFile, bool update)
{
    QMutexLocker locker(&installLock);
    Installation &inst = current();
    // The seam lets go first, then the backend, then the amplifier, so nothing points at a
    // destroyed object. The old amplifier is gone before the new one is built, so two never share
    // a state file.
    setHidBackend(nullptr);
    inst.backend.reset();
    inst.amplifier.reset();
    inst.amplifier.reset(new EmulatedAmplifier(model, stateFile));
    inst.amplifier->setBootInUpdateMode(update);
    inst.backend.reset(new EmulatorHidBackend(inst.amplifier.get()));
    setHidBackend(inst.backend.get());
    return inst.amplifier.get();
}

void EmulatorInstaller::uninstall()
{
    QMutexLocker locker(&installLock);
    Installation &inst = current();
    setHidBackend(nullptr);
    inst.backend.reset();
    inst.amplifier.reset();
}

EmulatedAmplifier *EmulatorInstaller::installed()
{
    QMutexLocker locker(&installLock);
    return current().amplifier.get();
}
