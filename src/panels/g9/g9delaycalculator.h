#pragma once

#include "delaycalcdialog.h"

// Delay calculator of the G9, R3+ and QLX71 windows: CH1 to CH8.
class G9DelayCalculator : public DelayCalcDialog
{
    Q_OBJECT
public:
    explicit G9DelayCalculator(const QString &unitText, QWidget *parent = nullptr);

signals:
    void delayResults(int u, int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8);
};
