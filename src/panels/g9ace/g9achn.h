#pragma once

#include "outputstrip.h"

// Output channel strip of the G9Ace window.
class G9Achn : public OutputStrip
{
    Q_OBJECT
public:
    explicit G9Achn(QWidget *parent = nullptr);
};
