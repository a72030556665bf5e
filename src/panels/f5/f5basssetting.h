#pragma once

#include "bassdialog.h"

// Subwoofer channels of the F5 and G9Ace windows: CH1 to CH10.
class F5BassSetting : public BassDialog
{
    Q_OBJECT
public:
    explicit F5BassSetting(int bassMask, QWidget *parent = nullptr);
};
