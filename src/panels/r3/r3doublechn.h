#pragma once

#include "doublechannel.h"

// The two R3chn strips of one R3 channel pair.
class R3DoubleChn : public DoubleChannel
{
    Q_OBJECT
public:
    explicit R3DoubleChn(QWidget *parent = nullptr);
};
