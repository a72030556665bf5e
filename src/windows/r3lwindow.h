/*
 * Fits the shared window template with R3Lite's output section and chart for eight channels, and
 * declares the signals through which the template passes on channel values.
 */
#pragma once

#include "ccsplineeqpanel.h"
#include "modelwindowof.h"
#include "r3lallchnpanel.h"

// The main window of the R3Lite amplifier.
class R3LWindow : public ModelWindowOf<R3LWindow, R3LAllchnPanel, CCSPlineEqPanel, 8>
{
    Q_OBJECT
public:
    explicit R3LWindow(QWidget *parent = nullptr);

signals:
    void chnVolFromEnv(double v1, double v2, double v3, double v4, double v5, double v6, double v7,
                       double v8);
    void chnDelayFromEnv(int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8);
    void chnSrcSwFromEnv(int s1, int s2, int s3, int s4, int s5, int s6, int s7, int s8);
    // The channel, then eight masks: nine arguments, as connectArity() asserts.
    void chnLinkFromEnv(int chn, int flg1, int flg2, int flg3, int flg4, int flg5, int flg6,
                        int flg7, int flg8);
};
