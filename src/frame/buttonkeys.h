#ifndef BUTTONKEYS_H
#define BUTTONKEYS_H

class QWidget;

// What Return and keypad Enter do in every popup of the tool (the popup base's
// dialogs and the loading box): typed on the focused push button they press
// it, as Space does.  The popups' buttons are no default buttons, so nothing
// else takes these keys and finishing a field's entry closes nothing.
namespace ButtonKeys {

// Follows the focus within `popup`, which owns what this sets up.
void pressFocused(QWidget *popup);

} // namespace ButtonKeys

#endif // BUTTONKEYS_H
