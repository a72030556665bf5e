#pragma once

#include "chartpasshandle.h"

// Crossover handle of CCSPlineEqPanel_j35.
class CCPassButton_j35 : public ChartPassHandle
{
    Q_OBJECT
public:
    using ChartPassHandle::ChartPassHandle;
};
