#pragma once

#include "chartqhandle.h"

// Q handle of CCSPlineEqPanel_w47.
class CCQValueButton_w47 : public ChartQHandle
{
    Q_OBJECT
public:
    using ChartQHandle::ChartQHandle;
};
