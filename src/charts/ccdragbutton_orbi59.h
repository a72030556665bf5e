#pragma once

#include "chartbandhandle.h"

// Band handle of CCSPlineEqPanel_orbi59.
class CCDragButton_orbi59 : public ChartBandHandle
{
    Q_OBJECT
public:
    using ChartBandHandle::ChartBandHandle;
};
