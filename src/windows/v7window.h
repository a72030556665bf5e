/*
 * Fits the shared window template with V7's own section and chart for nine channels, and declares
 * the signals the template emits from value vectors.
 */
#pragma once

#include "ccsplineeqpanel_v7.h"
#include "modelwindowof.h"
#include "v7allchnpanel.h"

// The main window of the V7 amplifier.
class V7Window : public ModelWindowOf<V7Window, V7AllChnPanel, CCSPlineEqPanel_v7, 9>
{
    Q_OBJECT
public:
    explicit V7Window(QWidget *parent = nullptr);

signals:
    // Nine levels; the template fills in 0 for entries its vector lacks.
    void chnVolFromEnv(double v1, double v2, double v3, double v4, double v5, double v6, double v7,
                       double v8, double v9);
    void chnDelayFromEnv(int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8, int d9);
    void chnSrcSwFromEnv(int s1, int s2, int s3, int s4, int s5, int s6, int s7, int s8, int s9);
    // The channel, then nine masks: ten arguments.
    void chnLinkFromEnv(int chn, int flg1, int flg2, int flg3, int flg4, int flg5, int flg6,
                        int flg7, int flg8, int flg9);
};
