#pragma once

#include "pairpanel.h"

// One G9 (also R3+ and QLX71) channel pair with its bridge button.
class G9ChnPanel : public PairPanel
{
    Q_OBJECT
public:
    G9ChnPanel(QWidget *parent, bool bridgeable);
};
