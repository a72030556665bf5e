#pragma once

#include "delaygroupdialog.h"

// Delay groups of the V7 window: 9 groups of CH1 to CH9.
class V7DelayGroup : public DelayGroupDialog
{
    Q_OBJECT
public:
    explicit V7DelayGroup(const DelayGroupMasks &groups, QWidget *parent = nullptr);
};
