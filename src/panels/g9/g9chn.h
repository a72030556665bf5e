#pragma once

#include "outputstrip.h"

// Output channel strip of the G9 (also R3+ and QLX71) window.
class G9chn : public OutputStrip
{
    Q_OBJECT
public:
    explicit G9chn(QWidget *parent = nullptr);
};
