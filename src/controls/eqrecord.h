#pragma once

#include "appvar.h"
#include "eqtypes.h"

// A band as the parameter image stores it, in the form the band rows and the
// charts take: kind and bypass from the kind byte, gain and Q from their codes.
inline EqParams eqParamsOf(const EqBandRecord &band)
{
    EqParams p;
    p.kind = band.kind & 0x7F;
    p.freq = band.freq;
    p.q = codeToQ(band.q);
    p.gain = codeToGain(band.gain);
    p.bypass = (band.kind & 0x80) != 0;
    return p;
}
