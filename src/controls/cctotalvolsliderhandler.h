#pragma once

#include "ccvolsliderhandlerbase.h"

// The draggable handle of the master level slider.
class CCTotalVolSliderHandler : public CCVolSliderHandlerBase
{
    Q_OBJECT
public:
    explicit CCTotalVolSliderHandler(QWidget *parent = nullptr);
    ~CCTotalVolSliderHandler() override;
};
