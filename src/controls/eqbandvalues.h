#pragma once

#include "numberformat.h"

#include <QString>

// The value rules of one EQ band, kept apart from the widgets so that the band
// row's output and input forms, and the tables around them, agree on them.
// Every function returns the value as it is shown: a row stores exactly what
// its field displays (Q with two decimals, gain with one).
namespace EqBandValues {

constexpr int MinFreq = 20;
constexpr int MaxFreq = 20000;
constexpr double MinQ = 0.2;
constexpr double MaxQ = 16.0;
constexpr double MaxShelfQ = 1.42;
constexpr double DefaultQ = 4.32;
constexpr double MaxGain = 15.0;
constexpr double QStep = 0.01;
constexpr double GainStep = 0.1;

bool isShelving(int kind);
double qLimit(int kind);

QString freqText(int freq);
QString qText(double q);
QString gainText(double gain);

// What the fields take: their ranges, steps and units.
NumericField::Format freqFormat();
NumericField::Format qFormat(int kind);
NumericField::Format gainFormat();

// One wheel or arrow step (direction +1 or -1) from a field's value.
int steppedFreq(double from, int direction);
double steppedQ(double from, int direction, int kind);
double steppedGain(double from, int direction);

// Values set by the program (device data, chart drags, resets).
int programFreq(int freq);
double programQ(double q);
double programGain(double gain);

// Rounded to the shown precision.
double shownQ(double q);
double shownGain(double gain);

} // namespace EqBandValues
