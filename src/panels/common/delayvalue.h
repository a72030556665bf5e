#pragma once

#include "numberformat.h"

#include <QString>

// Delays are whole samples at 48 kHz.  A value typed in a unit (DelayUnit:
// 0 ms, 1 cm, 2 inch) becomes samples by rounding up after a small margin, so
// that a value shown with three decimals normally reads back as the same count;
// fields that redisplay a stored count must still keep it when their text is
// unchanged (0.837 inch reads back as 4 samples, not 3).  Every display of a
// delay (strips, calculators, dialogs) uses these factors and no others.
namespace DelayValue {
constexpr int SamplesPerMs = 48;
constexpr double CmPerSample = 0.708333;
constexpr double InchPerSample = 0.278871;

bool validUnit(int unit);
// Samples for `value` in `unit`, not clamped; 0 for a unit outside 0..2.
int samplesFromValue(double value, int unit);
// The same brought into 0..limit.
int samples(double value, int unit, int limit);
// The value of `samples` in `unit`; 0 for a unit outside 0..2.
double valueFromSamples(int samples, int unit);
// `samples` in `unit` with three decimals ("0.000" style).
QString text(int samples, int unit);
// What a field of a delay in `unit` up to `limit` samples takes: every
// spelling of the unit the tool shows.
NumericField::Format format(int unit, int limit);
} // namespace DelayValue
