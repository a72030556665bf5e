#pragma once

#include "chartbandhandle.h"

// Band handle of CCSPlineEqPanel_input10, labelled "1" to "10".
class CCDragButton_input10 : public ChartBandHandle
{
    Q_OBJECT
public:
    using ChartBandHandle::ChartBandHandle;
};
