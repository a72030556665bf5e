/*
 * Converts delays between whole samples and ms, cm or inch, and describes what an entry field
 * accepts. Typed values pass through samplesFromValue(), whose result samples() clamps to the
 * caller's limit. text() and format() both rely on valueFromSamples(), so shown text and a field's
 * maximum come from the same factors. No state is kept.
 */
#include "delayvalue.h"

#include "delayunit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace DelayValue {

bool validUnit(int unit)
{
    return unit >= 0 && unit <= 2;
}

int samplesFromValue(double value, int unit)
{
    double s = 0;
    switch (unit) {
    case 0:
        // Three-decimal text is off by up to 0.0005 ms, or 0.024 sample, which the margin absorbs:
        // 1 sample shows as 0.021, 0.021 * 48 = 1.008, less 0.0479 is 0.9601, and that rounds up
        // to 1 instead of 2.
        s = std::ceil(value * SamplesPerMs - 0.0479);
        break;
    case 1:
        s = std::ceil(value / CmPerSample - 0.001);
        break;
    case 2:
        s = std::ceil(value / InchPerSample - 0.001);
        break;
    default:
        return 0;
    }
    // This must precede the comparisons and the cast: NaN would fail both comparisons, and
    // converting it to int is undefined.
    if (!std::isfinite(s))
        return 0;
    // Keep far-out entries inside int; callers clamp to their own limits.
    if (s > 1e9)
        return 1000000000;
    if (s < -1e9)
        return -1000000000;
    return int(s);
}

int samples(double value, int unit, int limit)
{
    // Negative entries become 0; limit must not be negative, or std::clamp has no defined result.
    return std::clamp(samplesFromValue(value, unit), 0, limit);
}

double valueFromSamples(int samples, int unit)
{
    switch (unit) {
    case 0:
        return double(samples) / SamplesPerMs;
    case 1:
        return samples * CmPerSample;
    case 2:
        return samples * InchPerSample;
    default:
        return 0;
    }
}

QString text(int samples, int unit)
{
    return QString::number(valueFromSamples(samples, unit), 'f', 3);
}

NumericField::Format format(int unit, int limit)
{
    NumericField::Unit shown;
    if (const char *full = delayUnitText(unit))
        shown.spellings << QString::fromLatin1(full);
    if (const char *shorter = delayUnitShortText(unit))
        shown.spellings << QString::fromLatin1(shorter);
    // The unit's word in the delay calculator's caption, in each language.
    switch (unit) {
    case DelayMs:
        shown.spellings << QStringLiteral("毫秒");
        break;
    case DelayCm:
        shown.spellings << QStringLiteral("厘米");
        break;
    case DelayInch:
        shown.spellings << QStringLiteral("英寸") << QStringLiteral("Zoll")
                        << QStringLiteral("pouce") << QStringLiteral("pollici")
                        << QStringLiteral("pulgadas") << QStringLiteral("인치");
        break;
    default:
        break;
    }
    // The maximum is the limit expressed in the unit: 600 samples in ms give 12.5.
    return {0, valueFromSamples(limit, unit), 0, shown};
}

} // namespace DelayValue
