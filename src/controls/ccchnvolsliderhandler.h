#pragma once

#include "ccvolsliderhandlerbase.h"

// The draggable handle of the output-channel level slider.
class CCChnVolSliderHandler : public CCVolSliderHandlerBase
{
    Q_OBJECT
public:
    explicit CCChnVolSliderHandler(QWidget *parent = nullptr);
    ~CCChnVolSliderHandler() override;
};
