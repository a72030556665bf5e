#pragma once

#include "delaygroupdialog.h"

// Delay groups of the F5 and G9Ace windows: 10 groups of CH1 to CH10.
class F5DelayGroup : public DelayGroupDialog
{
    Q_OBJECT
public:
    explicit F5DelayGroup(const DelayGroupMasks &groups, QWidget *parent = nullptr);
};
