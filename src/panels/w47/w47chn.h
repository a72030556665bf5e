#pragma once

#include "outputstrip.h"

// Output channel strip of the W47 window.
class W47Chn : public OutputStrip
{
    Q_OBJECT
public:
    explicit W47Chn(QWidget *parent = nullptr);
};
