#ifndef NUMERICFIELD_H
#define NUMERICFIELD_H

#include <optional>
#include <QString>

class QLineEdit;

// What every numeric field of the tool shares.
namespace NumericField {

// What a field holds, as its owner gives it: the range, the step its values
// come in and the unit its texts may end with.  `off`, where set, is the
// translation context of the "OFF" the field shows for its minimum.
struct Format
{
    double minimum = 0;
    double maximum = 0;
    // Values are whole multiples of it; 0 where the owner brings a value to
    // its own steps (a delay to whole samples).
    double step = 1;
    QString unit;
    const char *off = nullptr;
};

// A typed text as the field's value: a number with a decimal point or a
// decimal comma, the unit and spaces around it, brought to the nearest step
// and into the range.  None for a text that is no number (an emptied one,
// letters, "nan"): no entry.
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

// The value a step of `field` starts from: its text's, or the program's last
// one's while it holds no number (a step by a control beside it, the wheel
// over a slider, starts from the amplifier's value).
std::optional<double> entryValue(const QLineEdit *field);

// Whether the field holds an edit of the user's (see setUp).
bool holdsEdit(const QLineEdit *field);

} // namespace NumericField

#endif // NUMERICFIELD_H
