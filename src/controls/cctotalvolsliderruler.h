#pragma once

#include "ccvolsliderrulerbase.h"

class CCTotalVolSliderHandler;

// Ruler of the master level slider: scale 1 at the top (0 dB), 0 at the
// bottom (-60 dB, off).  Unlike the other rulers, values set from outside are
// reported too; the master panel relies on that to rewrite its field.
class CCTotalVolSliderRuler : public CCVolSliderRulerBase
{
    Q_OBJECT
public:
    explicit CCTotalVolSliderRuler(QWidget *parent = nullptr);
    ~CCTotalVolSliderRuler() override;

    CCTotalVolSliderHandler *handle() const;

signals:
    void scaleAdjusted(double scale);

public slots:
    void onMouseMoveSlot(int distanceY);
    void onMouseMoveDoneSlot();
    void OnResetScale(bool flg);
    void ondBchange(int db);
};
