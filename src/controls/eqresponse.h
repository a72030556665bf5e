#pragma once

#include "eqtypes.h"

// Analogue-prototype responses of the EQ bands and crossover filters, used by
// the response charts to draw what the device does (the device filters on its
// own; nothing here is sent).  Pure, allocation-free, callable from any thread.

struct EqComplex
{
    double re = 0.0;
    double im = 0.0;
};

constexpr EqComplex operator+(EqComplex a, EqComplex b)
{
    return {a.re + b.re, a.im + b.im};
}
constexpr EqComplex operator*(EqComplex a, EqComplex b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
constexpr EqComplex operator*(double k, EqComplex a)
{
    return {k * a.re, k * a.im};
}
constexpr EqComplex operator/(EqComplex a, EqComplex b)
{
    // Plain quotient: the denominators here are never near the limits of a
    // double, so scaling (Smith's method) would only cost time.
    const double d = b.re * b.re + b.im * b.im;
    return {(a.re * b.re + a.im * b.im) / d, (a.im * b.re - a.re * b.im) / d};
}

// kind: EqKind; values outside 0..5 are evaluated as peaking.
EqComplex eqBandResponse(double f, int kind, double f0, double gainDb, double q);
EqComplex peakingResponse(double f, double f0, double gainDb, double q);
// type: FilterType; order 1..8 (the slope index), anything else gives exactly 1.
EqComplex highpassResponse(double f, double f0, int type, int order);
EqComplex lowpassResponse(double f, double f0, int type, int order);
// 20 log10 |H|; minus infinity for a zero response.
double responseMagnitudeDb(EqComplex h);
// |H|^2, the power ratio.
inline double responsePower(EqComplex h)
{
    return h.re * h.re + h.im * h.im;
}
// |H|^2 of one band at each of `count` frequencies, as of eqBandResponse, in
// real arithmetic with the band's coefficients worked out once (the charts
// evaluate thousands of samples).
void eqBandPowers(int kind, double f0, double gainDb, double q, const double *freqs, int count,
                  double *powers);

// Device data and scene files can hold values no control produces (Q 0, 0 Hz,
// absurd gains) that would divide by zero; these bring a record into the
// controls' ranges before it is evaluated.
EqParams boundedBand(const EqParams &band);
FilterParams boundedFilter(const FilterParams &filter);
