#ifndef NUMERICFIELD_H
#define NUMERICFIELD_H

#include <optional>
#include <QString>
#include <QStringList>

class QLineEdit;

// What every numeric field of the tool shares.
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

// Sets `field` up as a numeric field of `format`:
// - A press leaves it as its owner made it (the whole text selected): a
//   double click reaches it as the press it is, where the toolkit would
//   select the word under the pointer, a part of "0.0" that the typed digits
//   would only change, and the pointer moving before the release, as a
//   hand's click often does, selects no part of it.
// - It holds an edit while its text is one the user made and differs from
//   the text the program last put there, whenever and however the owner set
//   it.  Leaving it (by any key, a click on another control, a press
//   anywhere outside it, a close) or Return finishes that edit; a field that
//   shows what the program last put there reports no editingFinished, so the
//   owner sends nothing.  Escape gives the edit up: the field shows the
//   program's text again.
// - A text that is no number is no entry: leaving it, Return, or a step shows
//   the program's text again first, and nothing is finished.
void setUp(QLineEdit *field, const Format &format);

// A new format for a field set up already (a delay shown in another unit).
void setFormat(QLineEdit *field, const Format &format);

// The field's text read by its format.
std::optional<double> value(const QLineEdit *field);

// A value read in a field of whole steps as the whole number it is.
int whole(double value);

// Whether the field holds an edit of the user's (see setUp).
bool holdsEdit(const QLineEdit *field);

// What a finished entry or a step reads of `field`: whether its text is the
// one its owner last showed (show) and so stands for what the owner holds,
// else the value the text reads as (none for no number).  The edit is over:
// what the owner shows next replaces it.  For entry and stepStart.
struct Taken
{
    bool held = false;
    std::optional<double> value;
};
Taken take(QLineEdit *field, bool step);

// What a finished entry of `field` brings its owner, which holds `held`:
// the value read, made by `hold` what the owner holds (a frequency's whole
// Hz, a delay's samples), or none where the text is no number or stands for
// `held`: an entry of the held value sends nothing, and the text the owner
// showed for it keeps the value it stands for (0.837 inch is 4 samples).
template<typename T, typename Hold>
std::optional<T> entry(QLineEdit *field, const T &held, Hold hold)
{
    const Taken typed = take(field, false);
    if (typed.held || !typed.value)
        return std::nullopt;
    const T taken = hold(*typed.value);
    if (taken == held)
        return std::nullopt;
    return taken;
}

inline std::optional<double> entry(QLineEdit *field, double held)
{
    return entry(field, held, [](double v) { return v; });
}

// Where a step of `field` starts, as its owner holds it: the value of the
// user's edit while the field holds one, `held` while the field shows what
// the owner showed for it (the master's -12.5 dB shows as -12dB), else the
// value of the text the program put there; none where that is no number.
template<typename T, typename Hold>
std::optional<T> stepStart(QLineEdit *field, const T &held, Hold hold)
{
    const Taken from = take(field, true);
    if (from.held)
        return held;
    if (!from.value)
        return std::nullopt;
    return hold(*from.value);
}

inline std::optional<double> stepStart(QLineEdit *field, double held)
{
    return stepStart(field, held, [](double v) { return v; });
}

// Shows the value the owner holds.  A new one replaces the text, an edit
// included; the one the field stands for already leaves it alone, and an
// edit of the user's with it (a reload that brings back what is held).
void show(QLineEdit *field, const QString &text);

} // namespace NumericField

#endif // NUMERICFIELD_H
