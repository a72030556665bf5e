/*
 * Looks up the J35 profile for the window core, then builds the window.
 */
#include "j35window.h"

J35Window::J35Window(QWidget *parent)
    : ModelWindowOf(*WindowProfiles::forModel(Model::J35), parent)
{
    construct();
}
