#pragma once

#include "ccmodelbutton.h"

// The update panel's model button: the selection panel's, under its own name.
class CCUpdateModelButton : public CCModelButton
{
    Q_OBJECT
public:
    using CCModelButton::CCModelButton;
};
