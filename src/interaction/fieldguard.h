#ifndef FIELDGUARD_H
#define FIELDGUARD_H

#include "numberformat.h"

#include <optional>
#include <QString>

class QLineEdit;

// How a numeric field holds the user's edit until it is finished or given
// up, and what its owner takes of it.
namespace NumericField {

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

// Whether the field holds an edit of the user's (see setUp).
bool holdsEdit(const QLineEdit *field);

// Finishes the edit `field` holds as leaving it does, the focus kept: for a
// press outside it on something that takes no focus.  Whether `field` is a
// numeric field.
bool finishHere(QLineEdit *field);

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

#endif // FIELDGUARD_H
