#pragma once

#include "modelflags.h"

#include <QString>

class EmulatedAmplifier;

// Installs the emulated amplifier behind the HID seam, for the program (from
// KORVEX_AMP_EMULATOR) or for a test.  One installation per process at a time.
class EmulatorInstaller
{
public:
    struct Choice
    {
        Select model = 0;
        bool update = false; // ":update": start in firmware-update mode
        bool valid = false;
    };

    // "W47" or "W47:update"; labels as on the model buttons.
    static Choice parse(const QString &text);

    // Reads KORVEX_AMP_EMULATOR (and KORVEX_AMP_EMULATOR_STATE); false when it
    // is unset or names no model, leaving hidapi in place.
    static bool installFromEnvironment();

    static EmulatedAmplifier *install(Select model, const QString &stateFile = QString(),
                                      bool update = false);
    static void uninstall();
    static EmulatedAmplifier *installed();
};
