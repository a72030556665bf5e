/*
 * Builds the ORBI59 window on the row that forModel finds.
 */
#include "orbi59window.h"

Orbi59Window::Orbi59Window(QWidget *parent)
    : ModelWindowOf(*WindowProfiles::forModel(Model::ORBI59), parent)
{
    // Runs here, once the base class is complete.
    construct();
}
