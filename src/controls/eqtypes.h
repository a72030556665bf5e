#pragma once

// Plain band and crossover records shared by every component that handles them
// (band rows, EQ tables, charts, model windows).  Arrays of them are passed by
// address, so there is exactly one definition of each, in this field order.

enum EqKind {
    EqPeaking = 0,
    EqLowShelf = 1,
    EqHighShelf = 2,
    EqNotch = 3,
    EqAllPass1 = 4,
    EqAllPass2 = 5,
};
constexpr int EqKindCount = 6;

struct EqParams {
    int kind = EqPeaking; // EqKind 0..5
    int freq = 20;        // Hz, 20..20000
    double q = 4.32;      // 0.2..16 (1.42 at most for the shelving kinds)
    double gain = 0.0;    // dB, -15..+15
    bool bypass = false;  // band bypassed
};

enum FilterType {
    FilterButterworth = 0,
    FilterBessel = 1,
    FilterLinkwitz = 2,
};
constexpr int FilterTypeCount = 3;

// Slope index: 0 off, n (1..8) a filter of order n, 6 * n dB per octave.
constexpr int FilterSlopeCount = 9;

struct FilterParams {
    int type = FilterButterworth; // FilterType 0..2
    int freq = 20;                // corner frequency in Hz, 20..20000
    int oct = 0;                  // slope index 0..8
};
