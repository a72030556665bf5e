#pragma once

#include "pairpanel.h"

// One V7 channel pair with its bridge button.
class V7ChnPanel : public PairPanel
{
    Q_OBJECT
public:
    V7ChnPanel(QWidget *parent, bool bridgeable);
};
