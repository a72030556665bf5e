#pragma once

#include "chartqhandle.h"

// Q handle of CCSPlineEqPanel_orbi59.
class CCQValueButton_orbi59 : public ChartQHandle
{
    Q_OBJECT
public:
    using ChartQHandle::ChartQHandle;
};
