/*
 * Brings the frequency, Q and gain of an EQ band into range, steps them and turns them into text.
 * A step first pulls the old value into range, moves it, then clamps again. Program values differ:
 * a frequency is clamped, while a NaN or too large Q or gain is replaced by a default. Q and gain
 * results pass through the same rounding as the text, so a stored value equals what the field
 * shows.
 */
#include "eqbandvalues.h"

#include <cmath>

namespace EqBandValues {

namespace {

double clamp(double v, double lo, double hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

int clampFreq(double v)
{
    return int(std::trunc(clamp(v, MinFreq, MaxFreq)));
}

// Parsing the formatted text back keeps stored and shown values identical;
// +0.0 turns a negative zero into a plain one.
double rounded(double v, int decimals)
{
    return QString::number(v, 'f', decimals).toDouble() + 0.0;
}

} // namespace

bool isShelving(int kind)
{
    return kind == 1 || kind == 2;
}

double qLimit(int kind)
{
    return isShelving(kind) ? MaxShelfQ : MaxQ;
}

QString freqText(int freq)
{
    return QString::number(freq);
}

QString qText(double q)
{
    return QString::number(q, 'f', 2);
}

QString gainText(double gain)
{
    return QString::number(gain + 0.0, 'f', 1);
}

NumericField::Format freqFormat()
{
    return {double(MinFreq), double(MaxFreq), 1, NumericField::hertz()};
}

NumericField::Format qFormat(int kind)
{
    return {MinQ, qLimit(kind), QStep, {}};
}

NumericField::Format gainFormat()
{
    return {-MaxGain, MaxGain, GainStep, NumericField::decibels()};
}

int steppedFreq(double from, int direction)
{
    // Rounded before the step because clampFreq truncates: 99.6 stepped up becomes 100 + 1 = 101.
    // A step down from 20 gives 19, which is clamped back to 20.
    return clampFreq(std::round(clamp(from, MinFreq, MaxFreq)) + direction);
}

double steppedQ(double from, int direction, int kind)
{
    // The inner clamp matters after a change of kind: a Q of 3.00 on a shelving band first drops
    // to 1.42, so one step down gives 1.41, not 2.99.
    return shownQ(clamp(clamp(from, MinQ, qLimit(kind)) + direction * QStep, MinQ, qLimit(kind)));
}

double steppedGain(double from, int direction)
{
    return shownGain(
            clamp(clamp(from, -MaxGain, MaxGain) + direction * GainStep, -MaxGain, MaxGain));
}

int programFreq(int freq)
{
    return freq < MinFreq ? MinFreq : (freq > MaxFreq ? MaxFreq : freq);
}

double programQ(double q)
{
    if (std::isnan(q) || q > MaxQ || q < 0.1)
        return DefaultQ;
    return shownQ(q);
}

double programGain(double gain)
{
    if (std::isnan(gain) || std::fabs(gain) > MaxGain)
        return 0.0;
    return shownGain(gain);
}

double shownQ(double q)
{
    return rounded(q, 2);
}

double shownGain(double gain)
{
    return rounded(gain, 1);
}

} // namespace EqBandValues
