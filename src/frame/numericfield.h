#ifndef NUMERICFIELD_H
#define NUMERICFIELD_H

class QLineEdit;
class QString;

// What every numeric field of the tool shares.
namespace NumericField {

// Sets `field` up as a numeric field:
// - A press leaves it as its owner made it (the whole text selected): a
//   double click reaches it as the press it is, where the toolkit would
//   select the word under the pointer, a part of "0.0" that the typed digits
//   would only change, and the pointer moving before the release, as a
//   hand's click often does, selects no part of it.
// - It holds an edit while its text is one the user made and differs from
//   the text the program last put there, whenever and however the owner set
//   it.  Leaving it (by any key, a click on another control, a press
//   anywhere outside it, a close) finishes that edit; a field that shows
//   what the program last put there reports no editingFinished on
//   focus-out, so the owner sends nothing.  Return finishes an entry as
//   before.
// - An emptied field is no entry: leaving it, Return, or a step shows the
//   program's text again first, and nothing is finished.
void setUp(QLineEdit *field);

// A typed text without the spaces around it and a trailing `unit` (in any
// case, spaced or not): "-6.0dB", "-6 dB" and "-6.0" all read as "-6.0"
// and "-6".
QString numberText(const QString &text, const QString &unit);

} // namespace NumericField

#endif // NUMERICFIELD_H
