#pragma once

#include "chartpasshandle.h"

// Crossover handle of CCSPlineEqPanel_h2.
class CCPassButton_h2 : public ChartPassHandle
{
    Q_OBJECT
public:
    using ChartPassHandle::ChartPassHandle;
};
