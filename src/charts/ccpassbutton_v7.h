#pragma once

#include "chartpasshandle.h"

// Crossover handle of CCSPlineEqPanel_v7.
class CCPassButton_v7 : public ChartPassHandle
{
    Q_OBJECT
public:
    using ChartPassHandle::ChartPassHandle;
};
