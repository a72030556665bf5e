#pragma once

#include "chartbandhandle.h"

// Band handle of CCSPlineEqPanel_j35.
class CCDragButton_j35 : public ChartBandHandle
{
    Q_OBJECT
public:
    using ChartBandHandle::ChartBandHandle;
};
