#pragma once

#include "ccsplineeqpanel.h"
#include "g9allchnspanel.h"
#include "modelwindowof.h"

// The main window of the G9 amplifier and of the two models built on it,
// R3+ and QLX71.  The variant picks the model's row and reaches the output
// section, whose bridge buttons it limits; the window itself works alike
// for all three.
class G9Window : public ModelWindowOf<G9Window, G9AllChnsPanel, CCSPlineEqPanel, 8>
{
    Q_OBJECT
public:
    // variant 0 G9, 1 R3+, 2 QLX71; any other value is taken as G9.
    explicit G9Window(int variant, QWidget *parent = nullptr);

    int variant() const { return m_variant; }

signals:
    void chnVolFromEnv(double v1, double v2, double v3, double v4, double v5, double v6, double v7,
                       double v8);
    void chnDelayFromEnv(int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8);
    void chnSrcSwFromEnv(int s1, int s2, int s3, int s4, int s5, int s6, int s7, int s8);
    void chnLinkFromEnv(int chn, int flg1, int flg2, int flg3, int flg4, int flg5, int flg6,
                        int flg7, int flg8);

private:
    friend class ModelWindowOf<G9Window, G9AllChnsPanel, CCSPlineEqPanel, 8>;
    G9AllChnsPanel *newPanel();

    const int m_variant;
};
