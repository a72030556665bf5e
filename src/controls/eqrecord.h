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

// What a band row and a chart band show of a band the device holds: the band,
// bypassed as well while the device runs that EQ through.  The device bypasses
// by its one flag, so the band keeps its own bypass bit meanwhile.
inline EqParams shownBand(const EqBandRecord &band, bool through)
{
    EqParams p = eqParamsOf(band);
    p.bypass = p.bypass || through;
    return p;
}

// Both bands store as the same codes: a view showing either shows the other.
inline bool sameBandCodes(const EqParams &a, const EqParams &b)
{
    return kindToCode(a.kind, a.bypass) == kindToCode(b.kind, b.bypass)
            && freqToCode(a.freq) == freqToCode(b.freq) && gainToCode(a.gain) == gainToCode(b.gain)
            && qToCode(a.q) == qToCode(b.q);
}
