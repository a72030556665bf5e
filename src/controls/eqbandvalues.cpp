#include "eqbandvalues.h"

#include <cmath>

namespace EqBandValues {

namespace {

// A field's text as a number; NaN and text that is no number are refused.
bool readNumber(const QString &text, double *value)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || std::isnan(v))
        return false;
    *value = v;
    return true;
}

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

int typedFreq(const QString &text)
{
    double v = 0;
    if (!readNumber(text, &v))
        return MinFreq;
    return clampFreq(v);
}

double typedQ(const QString &text, int kind)
{
    double v = 0;
    // Shelving kinds cap even the fallback, so no path leaves a shelf above its limit.
    if (!readNumber(text, &v))
        v = DefaultQ;
    return shownQ(clamp(v, MinQ, qLimit(kind)));
}

double typedGain(const QString &text)
{
    double v = 0;
    if (!readNumber(text, &v))
        return 0.0;
    return shownGain(clamp(v, -MaxGain, MaxGain));
}

int steppedFreq(const QString &text, int direction)
{
    double v = MinFreq;
    readNumber(text, &v);
    return clampFreq(std::trunc(clamp(v, MinFreq, MaxFreq)) + direction);
}

double steppedQ(const QString &text, int direction, int kind)
{
    double v = DefaultQ;
    readNumber(text, &v);
    return shownQ(clamp(clamp(v, MinQ, qLimit(kind)) + direction * QStep, MinQ, qLimit(kind)));
}

double steppedGain(const QString &text, int direction)
{
    double v = 0.0;
    readNumber(text, &v);
    return shownGain(clamp(clamp(v, -MaxGain, MaxGain) + direction * GainStep, -MaxGain, MaxGain));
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
