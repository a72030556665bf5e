/*
 * Builds the W47 window on the row that w47() returns.
 */
#include "w47window.h"

W47Window::W47Window(QWidget *parent)
    : ModelWindowOf(WindowProfiles::w47(), parent)
{
    // Runs here, once the base class is complete.
    construct();
}
