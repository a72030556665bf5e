#pragma once

#include "ccvolsliderbase.h"

class CCEQVolSliderRuler;

// Gain slider of an EQ band row, +15 dB at the top to -15 dB at the bottom.
// Reports the handle position as a scale (gain = 15 - 30 * scale); values set
// through eqReset and gainChange report nothing.
class CCEQVolSlider : public CCVolSliderBase
{
    Q_OBJECT
public:
    explicit CCEQVolSlider(QWidget *parent = nullptr);
    ~CCEQVolSlider() override;

    CCEQVolSliderRuler *ruler() const { return m_ruler; }

signals:
    void scaleChangedSend(double scale);
    void RecvScaleReset();
    void eqReset();
    void gainChange(double gain);

public slots:
    void onScaleChanged(double scale);
    void onRecvScaleReset();
    void onGainChange(double gain);

private:
    CCEQVolSliderRuler *m_ruler;
};
