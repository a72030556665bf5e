#pragma once

#include "doublechannel.h"

// The two F5chn strips of one F5 channel pair.
class F5DoubleChn : public DoubleChannel
{
    Q_OBJECT
public:
    explicit F5DoubleChn(QWidget *parent = nullptr);
};
