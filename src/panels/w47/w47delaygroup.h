#pragma once

#include "delaygroupdialog.h"

// Delay groups of the W47 window: 16 groups of CH1 to CH16.
class W47DelayGroup : public DelayGroupDialog
{
    Q_OBJECT
public:
    explicit W47DelayGroup(const DelayGroupMasks &groups, QWidget *parent = nullptr);
};
