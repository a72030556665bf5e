#pragma once

#include "chartpasshandle.h"

// Crossover handle of CCSPlineEqPanel_orbi59.
class CCPassButton_orbi59 : public ChartPassHandle
{
    Q_OBJECT
public:
    using ChartPassHandle::ChartPassHandle;
};
