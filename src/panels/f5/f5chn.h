#pragma once

#include "outputstrip.h"

// Output channel strip of the F5 window.
class F5chn : public OutputStrip
{
    Q_OBJECT
public:
    explicit F5chn(QWidget *parent = nullptr);
};
