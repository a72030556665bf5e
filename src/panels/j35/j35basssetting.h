#pragma once

#include "bassdialog.h"

// Subwoofer channels of the J35 window: CH1 to CH14.
class J35BassSetting : public BassDialog
{
    Q_OBJECT
public:
    explicit J35BassSetting(int bassMask, QWidget *parent = nullptr);
};
