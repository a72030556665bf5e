#pragma once

#include "pairpanel.h"

// One ORBI59 channel pair with its bridge button.
class Orbi59Panel : public PairPanel
{
    Q_OBJECT
public:
    Orbi59Panel(QWidget *parent, bool bridgeable);
};
