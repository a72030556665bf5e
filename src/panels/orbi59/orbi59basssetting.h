#pragma once

#include "bassdialog.h"

// Subwoofer channels of the ORBI59 window: CH1 to CH12.
class Orbi59BassSetting : public BassDialog
{
    Q_OBJECT
public:
    explicit Orbi59BassSetting(int bassMask, QWidget *parent = nullptr);
};
