#pragma once

#include "pairpanel.h"

// One H2 channel pair with its bridge button.
class H2ChnPanel : public PairPanel
{
    Q_OBJECT
public:
    H2ChnPanel(QWidget *parent, bool bridgeable);
};
