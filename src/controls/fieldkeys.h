#pragma once

class QKeyEvent;
class QLineEdit;
class QString;
class QWidget;

// Tab, or Enter on the keypad, moves on from a field as Tab does (Shift with
// keypad Enter moves back).  True when `key` was one of them and reached
// `target` as a Tab; any other key is left to the caller.
bool forwardAsTab(QWidget *target, const QKeyEvent *key);

// Shows a value set by the program in a field; a field that shows it already
// is left alone (a new text repaints the field and resets its cursor, and a
// refresh sets every field).
void showFieldText(QLineEdit *field, const QString &text);
