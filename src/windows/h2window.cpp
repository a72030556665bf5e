/*
 * Looks up the H2 profile for the window core, then builds the window.
 */
#include "h2window.h"

H2Window::H2Window(QWidget *parent)
    : ModelWindowOf(*WindowProfiles::forModel(Model::H2), parent)
{
    construct();
}
