#pragma once

#include "doublechannel.h"

// The two H2chn strips of one H2 channel pair.
class H2DoubleChn : public DoubleChannel
{
    Q_OBJECT
public:
    explicit H2DoubleChn(QWidget *parent = nullptr);
};
