#pragma once

#include <QString>

class EmulatedAmplifier;

// The emulated amplifier's state against what a link-up read leaves in the
// tool's tables.

// Gives every image byte a value that depends on its offset, the preset and
// `seed`, so that a chunk stored at a wrong place shows; scene names stay
// texts and the thresholds are ones the device keeps.
void fillDevice(EmulatedAmplifier &amp, int seed);

// The first place where liveAppVar or sceneNames differ from what a link-up
// read of `amp` (with `outs` outputs and `ins` inputs) stores; empty when
// they agree.  The device information is left out: the device answers it
// from its identity, not its image.
QString linkUpDifference(const EmulatedAmplifier &amp, int outs, int ins);
