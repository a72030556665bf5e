#pragma once

#include "outputstrip.h"

// Output channel strip of the V7 window.
class V7chn : public OutputStrip
{
    Q_OBJECT
public:
    explicit V7chn(QWidget *parent = nullptr);
};
