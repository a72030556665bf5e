#pragma once

#include "chartbandhandle.h"

// Band handle of CCSPlineEqPanel_h2.
class CCDragButton_h2 : public ChartBandHandle
{
    Q_OBJECT
public:
    using ChartBandHandle::ChartBandHandle;
};
