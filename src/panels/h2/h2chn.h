#pragma once

#include "outputstrip.h"

// Output channel strip of the H2 window.
class H2chn : public OutputStrip
{
    Q_OBJECT
public:
    explicit H2chn(QWidget *parent = nullptr);
};
