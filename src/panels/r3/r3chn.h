#pragma once

#include "outputstrip.h"

// Output channel strip of the R3 window.
class R3chn : public OutputStrip
{
    Q_OBJECT
public:
    explicit R3chn(QWidget *parent = nullptr);
};
