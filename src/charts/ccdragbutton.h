#pragma once

#include "chartbandhandle.h"

// Band handle of CCSPlineEqPanel.
class CCDragButton : public ChartBandHandle
{
    Q_OBJECT
public:
    using ChartBandHandle::ChartBandHandle;
};
