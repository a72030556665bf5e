#pragma once

#include "delaycalcdialog.h"

// Delay calculator of the R3 window: CH1 to CH6.
class R3DelayCalculator : public DelayCalcDialog
{
    Q_OBJECT
public:
    explicit R3DelayCalculator(const QString &unitText, QWidget *parent = nullptr);

signals:
    void delayResults(int u, int d1, int d2, int d3, int d4, int d5, int d6);
};
