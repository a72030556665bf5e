/*
 * Hands the F5 profile to the window core, then has it build everything.
 */
#include "f5window.h"

F5Window::F5Window(QWidget *parent)
    : ModelWindowOf(WindowProfiles::f5(), parent)
{
    // Not callable from the ModelWindow constructor: its pure virtual hooks have no overrides
    // there yet.
    construct();
}
