#pragma once

#include "pairpanel.h"

// One G9Ace channel pair with its bridge button.
class G9Achnpanel : public PairPanel
{
    Q_OBJECT
public:
    G9Achnpanel(QWidget *parent, bool bridgeable);
};
