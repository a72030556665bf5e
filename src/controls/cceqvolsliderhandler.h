#pragma once

#include "ccvolsliderhandlerbase.h"

// The draggable handle of the EQ band gain slider.
class CCEQVolSliderHandler : public CCVolSliderHandlerBase
{
    Q_OBJECT
public:
    explicit CCEQVolSliderHandler(QWidget *parent = nullptr);
    ~CCEQVolSliderHandler() override;
};
