#pragma once

#include "doublechannel.h"

// The two G9chn strips of one G9 (also R3+ and QLX71) channel pair.
class G9DoubleChn : public DoubleChannel
{
    Q_OBJECT
public:
    explicit G9DoubleChn(QWidget *parent = nullptr);
};
