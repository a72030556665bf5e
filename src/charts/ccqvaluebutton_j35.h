#pragma once

#include "chartqhandle.h"

// Q handle of CCSPlineEqPanel_j35.
class CCQValueButton_j35 : public ChartQHandle
{
    Q_OBJECT
public:
    using ChartQHandle::ChartQHandle;
};
