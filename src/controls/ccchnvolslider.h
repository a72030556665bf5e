#pragma once

#include "ccvolsliderbase.h"

class CCChnVolSliderRuler;

// Level slider of an output-channel strip, 0 dB at the top to -60 dB at the
// bottom.  Reports the handle position as a scale (dB = -60 * scale); a level
// set through dBchange reports nothing.
class CCChnVolSlider : public CCVolSliderBase
{
    Q_OBJECT
public:
    explicit CCChnVolSlider(QWidget *parent = nullptr);
    ~CCChnVolSlider() override;

    CCChnVolSliderRuler *ruler() const { return m_ruler; }

signals:
    void scaleAdjusted(double scale);
    void muteSet(bool flg);
    void dBchange(double dB);

public slots:
    void onScaleAdjusted(double scale);
    void onMuteSet(bool flg);

private:
    CCChnVolSliderRuler *m_ruler;
};
