#pragma once

#include "chartbandhandle.h"

// Band handle of CCSPlineEqPanel_r3.
class CCDragButton_r3 : public ChartBandHandle
{
    Q_OBJECT
public:
    using ChartBandHandle::ChartBandHandle;
};
