#pragma once

#include "chartbandhandle.h"

// Band handle of CCSPlineEqPanel_f5.
class CCDragButton_f5 : public ChartBandHandle
{
    Q_OBJECT
public:
    using ChartBandHandle::ChartBandHandle;
};
