#pragma once

#include "chartqhandle.h"

// Q handle of CCSPlineEqPanel_input10.
class CCQValueButton_input10 : public ChartQHandle
{
    Q_OBJECT
public:
    using ChartQHandle::ChartQHandle;
};
