#pragma once

#include "chartqhandle.h"

// Q handle of CCSPlineEqPanel_h2.
class CCQValueButton_h2 : public ChartQHandle
{
    Q_OBJECT
public:
    using ChartQHandle::ChartQHandle;
};
