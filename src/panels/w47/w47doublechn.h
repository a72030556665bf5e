#pragma once

#include "doublechannel.h"

// The two W47Chn strips of one W47 channel pair.
class W47DoubleChn : public DoubleChannel
{
    Q_OBJECT
public:
    explicit W47DoubleChn(QWidget *parent = nullptr);
};
