#pragma once

#include "pairpanel.h"

// One J35 channel pair with its bridge button.
class J35ChnPanel : public PairPanel
{
    Q_OBJECT
public:
    J35ChnPanel(QWidget *parent, bool bridgeable);
};
