#pragma once

#include "doublechannel.h"

// The two R3Lchn strips of one R3Lite channel pair.
class R3LDoubleChn : public DoubleChannel
{
    Q_OBJECT
public:
    explicit R3LDoubleChn(QWidget *parent = nullptr);
};
