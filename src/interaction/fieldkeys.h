#pragma once

class QKeyEvent;
class QWidget;

// Tab, or Enter on the keypad, moves on from a field as Tab does (Shift with
// keypad Enter moves back).  True when `key` was one of them and reached
// `target` as a Tab; any other key is left to the caller.
bool forwardAsTab(QWidget *target, const QKeyEvent *key);
