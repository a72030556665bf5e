#pragma once

#include "chartpasshandle.h"

// Crossover handle of CCSPlineEqPanel_f5.
class CCPassButton_f5 : public ChartPassHandle
{
    Q_OBJECT
public:
    using ChartPassHandle::ChartPassHandle;
};
