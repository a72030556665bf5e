#pragma once

#include "chartbandhandle.h"

// Band handle of CCSPlineEqPanel_v7.
class CCDragButton_v7 : public ChartBandHandle
{
    Q_OBJECT
public:
    using ChartBandHandle::ChartBandHandle;
};
