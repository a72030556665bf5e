#pragma once

#include "ccvolsliderbase.h"

class CCTotalVolSliderRuler;

// Master level slider, 0 dB at the top to -60 dB (off) at the bottom.  Reports
// the handle position as a scale, 1 at the top; unlike its sibling sliders it
// also reports levels set through dBChange (the master panel's field loop).
class CCTotalVolSlider : public CCVolSliderBase
{
    Q_OBJECT
public:
    explicit CCTotalVolSlider(QWidget *parent = nullptr);
    ~CCTotalVolSlider() override;

    CCTotalVolSliderRuler *ruler() const { return m_ruler; }

signals:
    void scaleChange(double m_scale);
    void sizeChanged();
    void resetScale(bool flg);
    void scaleAdjusted(double scale);
    void dBChange(int db);

public slots:
    void resetScaleSlot(bool flg);
    void onScaleAdjusted(double scale);
    void ondBchange(int db);

private:
    CCTotalVolSliderRuler *m_ruler;
};
