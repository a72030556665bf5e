#pragma once

#include "chartbandhandle.h"

// Band handle of CCSPlineEqPanel_w47.
class CCDragButton_w47 : public ChartBandHandle
{
    Q_OBJECT
public:
    using ChartBandHandle::ChartBandHandle;
};
