#pragma once

#include "bassdialog.h"

// Subwoofer channels of the V7 window: CH1 to CH9.
class V7BassSetting : public BassDialog
{
    Q_OBJECT
public:
    explicit V7BassSetting(int bassMask, QWidget *parent = nullptr);
};
