#pragma once

// Unit in which a channel's delay is shown and entered.  Stored and passed as a
// plain int; the delay-unit button cycles through them in this order.
enum DelayUnit : int {
    DelayMs = 0,
    DelayCm = 1,
    DelayInch = 2,
};
constexpr int DelayUnitCount = 3;

// Button text of a unit; null outside the enum.
inline const char *delayUnitText(int unit)
{
    static const char *const texts[DelayUnitCount] = {"ms", "cm", "inch"};
    return unit >= 0 && unit < DelayUnitCount ? texts[unit] : nullptr;
}

// The button's shorter text, where the full one does not fit; null for a
// unit that has none.
inline const char *delayUnitShortText(int unit)
{
    return unit == DelayInch ? "in" : nullptr;
}
