/*
 * Binds the window core to the J35 output section, its chart and fourteen outputs. The signals
 * carry device state to the controls with one argument per output, so a change to the 14 in the
 * template arguments means changing their signatures too.
 */
#pragma once

#include "ccsplineeqpanel_j35.h"
#include "j35allchnpanel.h"
#include "modelwindowof.h"

// The main window of the J35 amplifier.
class J35Window : public ModelWindowOf<J35Window, J35AllChnPanel, CCSPlineEqPanel_j35, 14>
{
    Q_OBJECT
public:
    explicit J35Window(QWidget *parent = nullptr);

signals:
    // Levels in dB, v1 to v14.
    void chnVolFromEnv(double v1, double v2, double v3, double v4, double v5, double v6, double v7,
                       double v8, double v9, double v10, double v11, double v12, double v13,
                       double v14);
    // Delays in samples, d1 to d14.
    void chnDelayFromEnv(int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8, int d9,
                         int d10, int d11, int d12, int d13, int d14);
    // A source mask for each output.
    void chnSrcSwFromEnv(int s1, int s2, int s3, int s4, int s5, int s6, int s7, int s8, int s9,
                         int s10, int s11, int s12, int s13, int s14);
    // The channel concerned, then the fourteen link group masks.
    void chnLinkFromEnv(int chn, int flg1, int flg2, int flg3, int flg4, int flg5, int flg6,
                        int flg7, int flg8, int flg9, int flg10, int flg11, int flg12, int flg13,
                        int flg14);
};
