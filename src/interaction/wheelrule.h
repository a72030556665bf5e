#ifndef WHEELRULE_H
#define WHEELRULE_H

#include <initializer_list>

class QWheelEvent;
class QWidget;

// The wheel's one rule in every window of the application.  A control that
// steps a value by the wheel (a fader, a field, a selector) steps only while
// it has the keyboard focus, given by a click or Tab; the wheel itself gives
// no focus.  Every other spin goes to the view it began over: it scrolls the
// view, or does nothing where nothing scrolls.  A spin is the run of wheel
// events between two of the user's other acts (a press, a key, a focus
// move, the pointer leaving the window) or from a scroll phase's begin to
// its end.  Outside a scroll phase, a turn the other way round or with
// other keys held begins a new spin: a tilt after a plain turn, or a turn
// with Shift or Ctrl pressed or let go; a swipe that drifts sideways stays
// one spin, and the sideways part of a spin a focused control took leaves
// it the control's.  Once a spin went to a view it steps no control, focused or not,
// that passes under the pointer.  A tilt, and Shift with the wheel, scroll
// sideways and step nothing.  Nothing in it depends on time or on whether
// the view can scroll.
namespace WheelRule {

// Holds the rule for every window of the application; a second call does
// nothing.
void follow();

// The steps a wheel event makes in a control that steps by the wheel: one a
// whole notch, positive for a turn away from the user, negative towards, 0
// for none: while none of `focus` (the control, and a field that shows the
// value it steps) has the keyboard focus, for a tilt, for Shift with the
// wheel and for an event of no movement.  The control with the focus takes
// the event (it is accepted) and steps once a whole notch its turns since
// the focus or the direction last changed make: parts of a notch, as a
// high-resolution wheel or a touchpad gives them, add up to one step, and
// an event of two notches makes two.
int step(QWheelEvent *wheel, std::initializer_list<const QWidget *> focus);

// Whether `w` is one of the toolkit's controls that step by the wheel of
// their own: a selector, a slider (not a scroll bar) or a spin box.
bool toolkitStepper(const QWidget *w);

} // namespace WheelRule

#endif // WHEELRULE_H
