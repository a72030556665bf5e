#pragma once

#include "pairpanel.h"

// One W47 channel pair with its bridge button.
class W47ChnPanel : public PairPanel
{
    Q_OBJECT
public:
    W47ChnPanel(QWidget *parent, bool bridgeable);
};
