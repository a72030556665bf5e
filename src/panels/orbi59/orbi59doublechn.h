#pragma once

#include "doublechannel.h"

// The two Orbi59Chn strips of one ORBI59 channel pair.
class Orbi59DoubleChn : public DoubleChannel
{
    Q_OBJECT
public:
    explicit Orbi59DoubleChn(QWidget *parent = nullptr);
};
