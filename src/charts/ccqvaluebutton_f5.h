#pragma once

#include "chartqhandle.h"

// Q handle of CCSPlineEqPanel_f5.
class CCQValueButton_f5 : public ChartQHandle
{
    Q_OBJECT
public:
    using ChartQHandle::ChartQHandle;
};
