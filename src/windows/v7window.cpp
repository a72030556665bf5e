/*
 * Builds the V7 window on the row that forModel finds.
 */
#include "v7window.h"

V7Window::V7Window(QWidget *parent)
    : ModelWindowOf(*WindowProfiles::forModel(Model::V7), parent)
{
    // Runs here, once the base class is complete.
    construct();
}
