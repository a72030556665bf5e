#pragma once

#include "outputstrip.h"

// Output channel strip of the ORBI59 window.
class Orbi59Chn : public OutputStrip
{
    Q_OBJECT
public:
    explicit Orbi59Chn(QWidget *parent = nullptr);
};
