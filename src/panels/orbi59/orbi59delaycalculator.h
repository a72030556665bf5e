#pragma once

#include "delaycalcdialog.h"

// Delay calculator of the ORBI59 window: CH1 to CH12.
class Orbi59DelayCalculator : public DelayCalcDialog
{
    Q_OBJECT
public:
    explicit Orbi59DelayCalculator(const QString &unitText, QWidget *parent = nullptr);

signals:
    void delayResults(int u, int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8, int d9,
                      int d10, int d11, int d12);
};
