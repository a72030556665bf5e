#pragma once

#include "bassdialog.h"

// Subwoofer channels of the H2 window: CH1 to CH12.
class H2BassSetting : public BassDialog
{
    Q_OBJECT
public:
    explicit H2BassSetting(int bassMask, QWidget *parent = nullptr);
};
