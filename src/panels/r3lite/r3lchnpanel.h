#pragma once

#include "pairpanel.h"

// One R3Lite channel pair with its bridge button.
class R3LChnPanel : public PairPanel
{
    Q_OBJECT
public:
    R3LChnPanel(QWidget *parent, bool bridgeable);
};
