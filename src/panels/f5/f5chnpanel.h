#pragma once

#include "pairpanel.h"

// One F5 channel pair with its bridge button.
class F5ChnPanel : public PairPanel
{
    Q_OBJECT
public:
    F5ChnPanel(QWidget *parent, bool bridgeable);
};
