#pragma once

#include "chartpasshandle.h"

// Crossover handle of CCSPlineEqPanel.
class CCPassButton : public ChartPassHandle
{
    Q_OBJECT
public:
    using ChartPassHandle::ChartPassHandle;
};
