#pragma once

#include "delaygroupdialog.h"

// Delay groups of the ORBI59 window: 12 groups of CH1 to CH12.
class Orbi59DelayGroup : public DelayGroupDialog
{
    Q_OBJECT
public:
    explicit Orbi59DelayGroup(const DelayGroupMasks &groups, QWidget *parent = nullptr);
};
