#pragma once

#include "ccvolsliderrulerbase.h"

class CCEQVolSliderHandler;

// Ruler of the EQ band gain slider: scale 0 at the top (+15 dB), 1 at the
// bottom (-15 dB), 0.5 for 0 dB.  Below 0 until the first value arrives.
class CCEQVolSliderRuler : public CCVolSliderRulerBase
{
    Q_OBJECT
public:
    explicit CCEQVolSliderRuler(QWidget *parent = nullptr);
    ~CCEQVolSliderRuler() override;

    CCEQVolSliderHandler *handle() const;

signals:
    void scaleChanged(double scale);

public slots:
    void onMouseMoveSlot(int distanceY);
    void onMouseMoveDoneSlot();
    void onChangeSize();
    void onRecvScaleReset();
    void onEqReset();
    void onGainChange(double gain);
};
