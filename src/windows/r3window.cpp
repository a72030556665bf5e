/*
 * Builds the R3 window on the row that r3() returns.
 */
#include "r3window.h"

R3Window::R3Window(QWidget *parent)
    : ModelWindowOf(WindowProfiles::r3(), parent)
{
    // Runs here, once the base class is complete.
    construct();
}
