#pragma once

#include "bassdialog.h"

// Subwoofer channels of the G9, R3+ and QLX71 windows: CH1 to CH8.
class G9BassSetting : public BassDialog
{
    Q_OBJECT
public:
    explicit G9BassSetting(int bassMask, QWidget *parent = nullptr);
};
