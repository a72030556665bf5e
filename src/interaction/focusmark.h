#ifndef FOCUSMARK_H
#define FOCUSMARK_H

class QWidget;

// The keyboard focus mark every window and popup shares: a ring drawn over
// the box of the control that holds the focus, a light line outside a dark
// one so that one of them stands out on any fill.  It shows while the user
// works from the keyboard (from a key press until the next mouse press), so
// what a mouse user sees of a button or a field is unchanged; on a control
// the wheel steps (a fader, a selector) it shows whenever it has the focus.
namespace FocusMark {

// Starts marking the focused control in every window of the application;
// a second call does nothing.
void follow();

// Marks `control` as one that steps by the wheel and takes the focus by a
// click: a fader, which the mark rings after a click too.
void markStepper(QWidget *control);

} // namespace FocusMark

#endif // FOCUSMARK_H
