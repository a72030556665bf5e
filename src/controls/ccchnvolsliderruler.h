#pragma once

#include "ccvolsliderrulerbase.h"

class CCChnVolSliderHandler;

// Ruler of the output-channel level slider: scale 0 at the top (0 dB), 1 at
// the bottom (-60 dB).
class CCChnVolSliderRuler : public CCVolSliderRulerBase
{
    Q_OBJECT
public:
    explicit CCChnVolSliderRuler(QWidget *parent = nullptr);
    ~CCChnVolSliderRuler() override;

    CCChnVolSliderHandler *handle() const;

signals:
    void scaleAdjusted(double scale);

public slots:
    void onMouseMoveSlot(int distanceY);
    void onMouseMoveDoneSlot();
    void onChangeSize();
    void onMuteSet(bool flg);
    void onDBchange(double dB);
};
