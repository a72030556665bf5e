#pragma once

#include "chartqhandle.h"

// Q handle of CCSPlineEqPanel_r3.
class CCQValueButton_r3 : public ChartQHandle
{
    Q_OBJECT
public:
    using ChartQHandle::ChartQHandle;
};
