#pragma once

#include "delaygroupdialog.h"

// Delay groups of the H2 window: 12 groups of CH1 to CH12.
class H2DelayGroup : public DelayGroupDialog
{
    Q_OBJECT
public:
    explicit H2DelayGroup(const DelayGroupMasks &groups, QWidget *parent = nullptr);
};
