/*
 * Looks up the G9Ace profile for the window core, then builds the window.
 */
#include "g9awindow.h"

g9awindow::g9awindow(QWidget *parent)
    : ModelWindowOf(*WindowProfiles::forModel(Model::G9Ace), parent)
{
    construct();
}
