#pragma once

#include "bassdialog.h"

// Subwoofer channels of the R3 window: CH1 to CH6.
class R3BassSetting : public BassDialog
{
    Q_OBJECT
public:
    explicit R3BassSetting(int bassMask, QWidget *parent = nullptr);
};
