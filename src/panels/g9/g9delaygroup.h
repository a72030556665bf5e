#pragma once

#include "delaygroupdialog.h"

// Delay groups of the G9, R3+ and QLX71 windows: 8 groups of CH1 to CH8.
class G9DelayGroup : public DelayGroupDialog
{
    Q_OBJECT
public:
    explicit G9DelayGroup(const DelayGroupMasks &groups, QWidget *parent = nullptr);
};
