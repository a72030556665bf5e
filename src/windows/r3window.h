/*
 * Fits the shared window template with R3's own section and chart for six channels; the signals'
 * argument counts must follow that number.
 */
#pragma once

#include "ccsplineeqpanel_r3.h"
#include "modelwindowof.h"
#include "r3allchnpanel.h"

// The main window of the R3 amplifier.
class R3Window : public ModelWindowOf<R3Window, R3AllchnPanel, CCSPlineEqPanel_r3, 6>
{
    Q_OBJECT
public:
    explicit R3Window(QWidget *parent = nullptr);

signals:
    void chnVolFromEnv(double v1, double v2, double v3, double v4, double v5, double v6);
    void chnDelayFromEnv(int d1, int d2, int d3, int d4, int d5, int d6);
    void chnSrcSwFromEnv(int s1, int s2, int s3, int s4, int s5, int s6);
    // The channel, then six masks: seven arguments.
    void chnLinkFromEnv(int chn, int flg1, int flg2, int flg3, int flg4, int flg5, int flg6);
};
