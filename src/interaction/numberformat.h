#ifndef NUMBERFORMAT_H
#define NUMBERFORMAT_H

#include <optional>
#include <QString>
#include <QStringList>

// What a numeric field holds and how a typed text reads as its value.
namespace NumericField {

// What a field's texts may end with: every spelling of its unit that the
// tool shows, in every language, the one the field shows first.  `kilo`: a
// k before it, or in its place, means thousands (the chart's "1K").
struct Unit
{
    QStringList spellings;
    bool kilo = false;
};

Unit hertz();
Unit decibels();
Unit seconds();

// What a number outside a field's range stands for.
enum class Outside {
    Clamped, // the range's nearer end
    NoEntry, // nothing: the owner refuses it
};

// What a field holds, as its owner gives it: the range, the step its values
// come in and its unit.  `off`, where set, is the translation context of the
// "OFF" the field shows for its minimum.
struct Format
{
    double minimum = 0;
    double maximum = 0;
    // Values are whole multiples of it; 0 where the owner brings a value to
    // its own steps (a delay to whole samples).
    double step = 1;
    Unit unit;
    const char *off = nullptr;
    Outside outside = Outside::Clamped;
};

// A typed text as the field's value: a number with a decimal point or a
// decimal comma, the unit and spaces around it, brought to the nearest step
// (halves away from zero, from the digits as typed) and into the range, or
// none where it lies outside a range that refuses it.  Full-width forms,
// every script's decimal digits, the ideographic full stop and the minus
// sign read as their ASCII forms.  In a field of whole steps whose range
// reaches a thousand, a point or a comma before exactly three digits, or a
// space, separates thousands ("1,000", "1.000", "12 000"; "80,5" is a
// decimal).  None for a text that is no number (an emptied one, letters,
// "nan", "1.000,5"): no entry.
std::optional<double> read(const QString &text, const Format &format);

// A value read in a field of whole steps as the whole number it is.
int whole(double value);

} // namespace NumericField

#endif // NUMBERFORMAT_H
