#pragma once

#include "modelflags.h"

#include <QString>

// What the emulated amplifier knows of each model: channel counts, the texts
// it identifies itself with, the pairs it can bridge and its sources.
struct AmpProfile
{
    Select flag;
    const char *label; // button label, as in KORVEX_AMP_EMULATOR
    int outputs;
    int inputs;
    const char *modelText; // 8 bytes answered to 0xF1: tag + "01"
    const char *legacyText; // 8 bytes of the legacy reply, or null
    int bridgePairs;
    int sources;

    static const AmpProfile *forModel(Select flag);
    static const AmpProfile *forLabel(const QString &label);
    static const AmpProfile *all(int *count);
};
