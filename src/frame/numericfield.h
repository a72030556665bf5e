#ifndef NUMERICFIELD_H
#define NUMERICFIELD_H

class QLineEdit;

// What every numeric field of the tool shares.
namespace NumericField {

// A double click reaches `field` as the press it is: whatever a single press
// does there (its owner selects the whole text) happens again, where the
// toolkit would select the word under the pointer, a part of "0.0" that the
// typed digits would only change.
void takeDoubleClickAsPress(QLineEdit *field);

} // namespace NumericField

#endif // NUMERICFIELD_H
