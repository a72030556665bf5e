#pragma once

#include "chartqhandle.h"

// Q handle of CCSPlineEqPanel.
class CCQValueButton : public ChartQHandle
{
    Q_OBJECT
public:
    using ChartQHandle::ChartQHandle;
};
