#pragma once

#include "bassdialog.h"

// Subwoofer channels of the W47 window: CH1 to CH16.
class W47BassSetting : public BassDialog
{
    Q_OBJECT
public:
    explicit W47BassSetting(int bassMask, QWidget *parent = nullptr);
};
