#ifndef NUMERICFIELD_H
#define NUMERICFIELD_H

class QLineEdit;

// What every numeric field of the tool shares.
namespace NumericField {

// Sets `field` up as a numeric field:
// - A press leaves it as its owner made it (the whole text selected): a
//   double click reaches it as the press it is, where the toolkit would
//   select the word under the pointer, a part of "0.0" that the typed digits
//   would only change, and the pointer moving before the release, as a
//   hand's click often does, selects no part of it.
// - Leaving it finishes an entry only when its text was edited since the
//   program last set it or an entry last finished: an unedited field reports
//   no editingFinished on focus-out, so the owner sends nothing.  Return
//   finishes an entry as before.
void setUp(QLineEdit *field);

} // namespace NumericField

#endif // NUMERICFIELD_H
