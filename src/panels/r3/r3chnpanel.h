#pragma once

#include "pairpanel.h"

// One R3 channel pair with its bridge button.
class R3ChnPanel : public PairPanel
{
    Q_OBJECT
public:
    R3ChnPanel(QWidget *parent, bool bridgeable);
};
