#pragma once

#include "doublechannel.h"

// The two V7chn strips of one V7 channel pair.
class V7DoubleChn : public DoubleChannel
{
    Q_OBJECT
public:
    explicit V7DoubleChn(QWidget *parent = nullptr);
};
