#pragma once

#include "chartqhandle.h"

// Q handle of CCSPlineEqPanel_v7.
class CCQValueButton_v7 : public ChartQHandle
{
    Q_OBJECT
public:
    using ChartQHandle::ChartQHandle;
};
