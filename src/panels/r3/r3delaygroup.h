#pragma once

#include "delaygroupdialog.h"

// Delay groups of the R3 window: 6 groups of CH1 to CH6.
class R3DelayGroup : public DelayGroupDialog
{
    Q_OBJECT
public:
    explicit R3DelayGroup(const DelayGroupMasks &groups, QWidget *parent = nullptr);
};
