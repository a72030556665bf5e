#pragma once

#include "delaycalcdialog.h"

// Delay calculator of the F5 and G9Ace windows: CH1 to CH10.
class F5DelayCalculator : public DelayCalcDialog
{
    Q_OBJECT
public:
    explicit F5DelayCalculator(const QString &unitText, QWidget *parent = nullptr);

signals:
    void delayResults(int u, int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8, int d9,
                      int d10);
};
