#pragma once

#include "chartpasshandle.h"

// Crossover handle of CCSPlineEqPanel_w47.
class CCPassButton_w47 : public ChartPassHandle
{
    Q_OBJECT
public:
    using ChartPassHandle::ChartPassHandle;
};
