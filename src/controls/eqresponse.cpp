/*
 * Evaluates an EQ band or crossover filter at a frequency as a complex response, and a band's
 * power over many frequencies in real arithmetic. Frequencies are normalised so that f0 lies at
 * |s| = 1, and responses are built from quadratic sections in s. Crossovers pass through
 * crossover(), which checks the order and picks the filter family. eqBandResponse() and
 * eqBandPowers() state the same formulas separately, so a change to one must be made in both. f0
 * and q are divisors and must not be zero, which boundedBand() and boundedFilter() ensure for
 * device data.
 */
#include "eqresponse.h"

#include "eqbandvalues.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MaxOrder = 8;

// s = -j f / f0: a pure imaginary number.
inline EqComplex normalised(double f, double f0)
{
    return {0.0, -f / f0};
}

inline EqComplex quadratic(EqComplex s, double b, double c)
{
    return s * s + b * s + EqComplex{c, 0.0};
}

// Second-order section coefficients b of s^2 + b s + 1, per order; a leading
// first-order section s + 1 for the odd orders.
struct ButterworthRow
{
    int sections;
    double b[4];
};
// Indexed by order. Row 0 is a filler, as crossover() turns order 0 away; row 1 has no quadratic
// because butterworthDenominator() supplies s + 1 for odd orders.
const ButterworthRow ButterworthRows[MaxOrder + 1] = {
        {0, {}},
        {0, {}},
        {1, {std::sqrt(2.0)}},
        {1, {1.0}},
        {2, {0.765, 1.848}},
        {2, {0.618, 1.618}},
        {3, {0.518, 1.414, 1.932}},
        {3, {0.445, 1.247, 1.802}},
        {4, {0.39, 1.111, 1.663, 1.962}},
};

struct BesselRow
{
    // The product of the sections' constant terms, which makes the response 1 at u = 0: for order
    // 3, 1.327 * 2.1094 is about 2.7992. Changing a coefficient means changing this too.
    double k;
    double a; // first-order section s + a, 0 = none
    int sections;
    double bc[4][2];
};
const BesselRow BesselRows[MaxOrder + 1] = {
        {1.0, 0.0, 0, {}},
        {1.0, 1.0, 0, {}},
        {1.6221, 0.0, 1, {{2.206, 1.6221}}},
        {2.7992, 1.327, 1, {{2.1018, 2.1094}}},
        {5.1002, 0.0, 2, {{2.7192, 2.0142}, {1.9754, 2.5321}}},
        {11.3845, 1.5069, 2, {{2.7702, 2.437}, {1.9212, 3.1001}}},
        {26.8328, 0.0, 3, {{3.147, 2.5791}, {2.7672, 2.8605}, {1.8636, 3.6371}}},
        {69.5099, 1.6853, 3, {{3.2262, 2.9497}, {2.7594, 3.3251}, {1.8208, 4.2052}}},
        {198.7787, 0.0, 4, {{3.5254, 3.182}, {1.791, 4.8196}, {2.756, 3.8382}, {3.2838, 3.377}}},
};

// Product of the Butterworth sections of `order` at s.
EqComplex butterworthDenominator(EqComplex s, int order)
{
    EqComplex d{1.0, 0.0};
    if (order % 2)
        d = s + EqComplex{1.0, 0.0};
    const ButterworthRow &row = ButterworthRows[order];
    for (int i = 0; i < row.sections; ++i)
        d = d * quadratic(s, row.b[i], 1.0);
    return d;
}

EqComplex power(EqComplex s, int n)
{
    EqComplex p{1.0, 0.0};
    for (int i = 0; i < n; ++i)
        p = p * s;
    return p;
}

EqComplex butterworth(EqComplex s, int order, bool highpass)
{
    // s^order matches the leading term of the denominator, so the high-pass tends to 1 far above
    // f0 and is 0 at f = 0. A numerator of 1 gives the reverse.
    const EqComplex num = highpass ? power(s, order) : EqComplex{1.0, 0.0};
    return num / butterworthDenominator(s, order);
}

// The Bessel prototype K / (sections) at u (u = s for low-pass, 1/s for high-pass).
EqComplex besselPrototype(EqComplex u, int order)
{
    const BesselRow &row = BesselRows[order];
    EqComplex d{1.0, 0.0};
    if (row.a != 0.0)
        d = u + EqComplex{row.a, 0.0};
    for (int i = 0; i < row.sections; ++i)
        d = d * quadratic(u, row.bc[i][0], row.bc[i][1]);
    return EqComplex{row.k, 0.0} / d;
}

EqComplex bessel(EqComplex s, int order, bool highpass)
{
    if (!highpass)
        return besselPrototype(s, order);
    if (order == 2) // stored constants, not the prototype at 1/s
        return (s * s) / quadratic(s, 1.3599, 0.6165);
    // Replacing s by 1/s mirrors the low-pass curve about f0. The frequency must not be 0 here,
    // since s is then a divisor.
    return besselPrototype(EqComplex{1.0, 0.0} / s, order);
}

EqComplex linkwitz(EqComplex s, int order, bool highpass)
{
    const EqComplex first = butterworth(s, 1, highpass);
    if (order == 1)
        return first;
    // Even orders square a Butterworth of half the order: order 4 is order 2 twice, 3 dB down each
    // time, so 6 dB down at f0. Odd orders from 3 multiply a first-order section by a Butterworth
    // one order lower, such as 1 and 2 for order 3.
    if (order % 2 == 0) {
        const EqComplex half = butterworth(s, order / 2, highpass);
        return half * half;
    }
    return first * butterworth(s, order - 1, highpass);
}

EqComplex crossover(double f, double f0, int type, int order, bool highpass)
{
    // Besides leaving a filter that is off flat, this keeps the order within the coefficient
    // tables, which are indexed without a further check.
    if (order < 1 || order > MaxOrder)
        return {1.0, 0.0};
    const EqComplex s = normalised(f, f0);
    switch (type) {
    case FilterButterworth:
        return butterworth(s, order, highpass);
    case FilterBessel:
        return bessel(s, order, highpass);
    case FilterLinkwitz:
        return linkwitz(s, order, highpass);
    default:
        return {1.0, 0.0};
    }
}

} // namespace

EqComplex peakingResponse(double f, double f0, double gainDb, double q)
{
    // Divided by 40, not 20, because a counts twice: at f0, s^2 + 1 vanishes and the ratio left is
    // (a / q) / (1 / (a * q)) = a^2, which is exactly gainDb.
    const double a = std::pow(10.0, gainDb / 40.0);
    const EqComplex s = normalised(f, f0);
    return quadratic(s, a / q, 1.0) / quadratic(s, 1.0 / (a * q), 1.0);
}

EqComplex eqBandResponse(double f, int kind, double f0, double gainDb, double q)
{
    switch (kind) {
    case EqLowShelf:
    case EqHighShelf: {
        const double a = std::pow(10.0, gainDb / 40.0);
        const double b = std::sqrt(a) / q;
        const EqComplex s = normalised(f, f0);
        const EqComplex s2 = s * s;
        // At f = 0 this is a * a / 1 = a^2, the full gain; far above f0 it is a * 1 / a = 1. The
        // high shelf below swaps the two ends.
        if (kind == EqLowShelf)
            return a * ((s2 + b * s + EqComplex{a, 0.0}) / (a * s2 + b * s + EqComplex{1.0, 0.0}));
        return a * ((a * s2 + b * s + EqComplex{1.0, 0.0}) / (s2 + b * s + EqComplex{a, 0.0}));
    }
    case EqNotch: {
        const EqComplex s = normalised(f, f0);
        // The numerator is 0 at f0, so the level there is minus infinity in decibels; the gain
        // plays no part.
        return quadratic(s, 0.0, 1.0) / quadratic(s, 1.0 / q, 1.0);
    }
    case EqAllPass1:
    case EqAllPass2:
        return {1.0, 0.0};
    default:
        return peakingResponse(f, f0, gainDb, q);
    }
}

EqComplex highpassResponse(double f, double f0, int type, int order)
{
    return crossover(f, f0, type, order, true);
}

EqComplex lowpassResponse(double f, double f0, int type, int order)
{
    return crossover(f, f0, type, order, false);
}

double responseMagnitudeDb(EqComplex h)
{
    // The factor is 10 because the argument is already squared, which saves a square root.
    return 10.0 * std::log10(responsePower(h));
}

// With s = -j w (w = f / f0), |s^2 + b s + c|^2 = (c - w^2)^2 + b^2 w^2.
void eqBandPowers(int kind, double f0, double gainDb, double q, const double *freqs, int count,
                  double *powers)
{
    // |H|^2 = k (ns (nc - w^2)^2 + nb w^2) / (ds (dc - w^2)^2 + db w^2); the
    // shelves' 1 - a w^2 is written a (1/a - w^2).
    double k = 1.0;
    // These starting values describe s^2 + 1 both above and below the line; each case changes only
    // the terms that differ, for the notch just denB2.
    double numC = 1.0, numB2 = 0.0, numScale = 1.0;
    double denC = 1.0, denB2 = 0.0, denScale = 1.0;
    switch (kind) {
    case EqLowShelf:
    case EqHighShelf: {
        const double a = std::pow(10.0, gainDb / 40.0);
        // The square of sqrt(a) / q from eqBandResponse(), as b enters the power only squared.
        const double b2 = a / (q * q);
        const double lowC = a, lowScale = 1.0;
        const double highC = 1.0 / a, highScale = a * a;
        const bool low = kind == EqLowShelf;
        // The factor a before the shelf's quotient, squared for power.
        k = a * a;
        numC = low ? lowC : highC;
        numScale = low ? lowScale : highScale;
        denC = low ? highC : lowC;
        denScale = low ? highScale : lowScale;
        numB2 = denB2 = b2;
        break;
    }
    case EqNotch:
        denB2 = 1.0 / (q * q);
        break;
    case EqAllPass1:
    case EqAllPass2:
        std::fill(powers, powers + count, 1.0);
        return;
    default: {
        const double a = std::pow(10.0, gainDb / 40.0);
        numB2 = (a / q) * (a / q);
        denB2 = 1.0 / (a * q * a * q);
        break;
    }
    }
    for (int i = 0; i < count; ++i) {
        const double w = freqs[i] / f0;
        const double w2 = w * w;
        const double n = numScale * (numC - w2) * (numC - w2) + numB2 * w2;
        const double d = denScale * (denC - w2) * (denC - w2) + denB2 * w2;
        powers[i] = k * n / d;
    }
}

EqParams boundedBand(const EqParams &band)
{
    using namespace EqBandValues;
    EqParams b = band;
    b.freq = std::clamp(b.freq, MinFreq, MaxFreq);
    // NaN fails every comparison, so it is caught before std::clamp sees it.
    b.q = std::isnan(b.q) ? DefaultQ : std::clamp(b.q, MinQ, MaxQ);
    b.gain = std::isnan(b.gain) ? 0.0 : std::clamp(b.gain, -MaxGain, MaxGain);
    return b;
}

FilterParams boundedFilter(const FilterParams &filter)
{
    // Type and slope stay as they are: crossover() returns 1 for values it does not know.
    FilterParams f = filter;
    f.freq = std::clamp(f.freq, EqBandValues::MinFreq, EqBandValues::MaxFreq);
    return f;
}
