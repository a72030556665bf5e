#pragma once

#include "delaygroupdialog.h"

// Delay groups of the J35 window: 14 groups of CH1 to CH14.
class J35DelayGroup : public DelayGroupDialog
{
    Q_OBJECT
public:
    explicit J35DelayGroup(const DelayGroupMasks &groups, QWidget *parent = nullptr);
};
