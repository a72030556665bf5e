#pragma once

#include "chartpasshandle.h"

// Crossover handle of CCSPlineEqPanel_r3.
class CCPassButton_r3 : public ChartPassHandle
{
    Q_OBJECT
public:
    using ChartPassHandle::ChartPassHandle;
};
