/*
 * Binds the window core to the G9Ace output section, its chart and ten outputs. The signals spread
 * device state to the controls, so their argument counts must match the 10 in the template
 * arguments.
 */
#pragma once

#include "ccsplineeqpanel_f5.h"
#include "g9aallchnpanel.h"
#include "modelwindowof.h"

// The main window of the G9Ace amplifier.
class g9awindow : public ModelWindowOf<g9awindow, G9Aallchnpanel, CCSPlineEqPanel_f5, 10>
{
    Q_OBJECT
public:
    explicit g9awindow(QWidget *parent = nullptr);

signals:
    // Levels in dB, one for each output.
    void chnVolFromEnv(double v1, double v2, double v3, double v4, double v5, double v6, double v7,
                       double v8, double v9, double v10);
    // Delays in samples.
    void chnDelayFromEnv(int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8, int d9,
                         int d10);
    // A source mask for each output.
    void chnSrcSwFromEnv(int s1, int s2, int s3, int s4, int s5, int s6, int s7, int s8, int s9,
                         int s10);
    // The channel concerned, then the ten link group masks.
    void chnLinkFromEnv(int chn, int flg1, int flg2, int flg3, int flg4, int flg5, int flg6,
                        int flg7, int flg8, int flg9, int flg10);
};
