#ifndef PRESSRULE_H
#define PRESSRULE_H

class QWidget;

// What a press does beyond what the toolkit makes of it, in every window of
// the application: it finishes the entry of the numeric field being typed
// when it lands outside it, hands the focus on by one rule, and reaches what
// lies under the pointer once the entry is finished.
namespace PressRule {

// Holds the rule for every window of the application; a second call does
// nothing.
void follow();

// Marks `stop`, a Tab stop that a click gives no focus, as one that a left
// press gives the focus while another control of its window has it: a
// channel selector, whose press shows another channel and hides that
// control, whose focus would then go down the tab order.
void takeFocusOnPress(QWidget *stop);

} // namespace PressRule

#endif // PRESSRULE_H
