/*
 * Builds the R3Lite window on the row that forModel finds.
 */
#include "r3lwindow.h"

R3LWindow::R3LWindow(QWidget *parent)
    : ModelWindowOf(*WindowProfiles::forModel(Model::R3Lite), parent)
{
    // Runs here, once the base class is complete.
    construct();
}
