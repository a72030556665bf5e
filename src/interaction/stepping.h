#ifndef STEPPING_H
#define STEPPING_H

#include <functional>

class QEvent;
class QLineEdit;
class QWidget;

// How a numeric field and a fader step their value by the wheel and by Up
// and Down, one way for every owner: the owner's event filter hands each
// event of the field or fader here and is done with it where this returns
// true.  The wheel steps only by the rule of WheelRule::step.
namespace Stepping {

// The owner's step of its value: +1 up, -1 down.
using Step = std::function<void(int direction)>;

// What the user did to a field.
enum class Act { Press, Wheel, Key };
// Whether a press selects and a notch or a key steps now; a notch or key
// that steps nothing is still the field's.
using Allowed = std::function<bool(Act act)>;

// A numeric field's events: a press selects the whole text (the toolkit's
// own press would place the cursor in it), so that typing replaces the
// value; each whole notch of a wheel turned while it has the focus, and Up
// and Down, step it once, the whole text selected after each step.  No
// `allowed`: every act.
bool field(QLineEdit *field, QEvent *event, const Step &step, const Allowed &allowed = {});

// A fader's events, which steps the value `field` shows: each whole notch of
// a wheel turned while the fader or the field has the focus, and Up and Down
// while the fader has it, step it once, as a focused slider steps.
bool fader(QWidget *fader, QEvent *event, const QWidget *field, const Step &step);

} // namespace Stepping

#endif // STEPPING_H
