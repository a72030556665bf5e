#pragma once

#include "outputstrip.h"

// Output channel strip of the J35 window.
class J35Chn : public OutputStrip
{
    Q_OBJECT
public:
    explicit J35Chn(QWidget *parent = nullptr);
};
