#pragma once

#include "doublechannel.h"

// The two J35Chn strips of one J35 channel pair.
class J35DoubleChn : public DoubleChannel
{
    Q_OBJECT
public:
    explicit J35DoubleChn(QWidget *parent = nullptr);
};
