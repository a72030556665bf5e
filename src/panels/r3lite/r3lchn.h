#pragma once

#include "outputstrip.h"

// Output channel strip of the R3Lite window.
class R3Lchn : public OutputStrip
{
    Q_OBJECT
public:
    explicit R3Lchn(QWidget *parent = nullptr);
};
