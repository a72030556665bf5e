#pragma once

#include "eqbandtable.h"

class CCEQGainSingleCh;

// The 31-band parametric equaliser of one output channel as a table of band
// rows, band 1 at the left.
class CCEQGainAllCh : public EqBandTable
{
    Q_OBJECT
public:
    explicit CCEQGainAllCh(int chn, QWidget *parent = nullptr);
    ~CCEQGainAllCh() override;

    CCEQGainSingleCh *band(int index) const;

public slots:
    void onBridgeSync(int chn);
    void onLinkSync(int chn);

protected:
    void paintEvent(QPaintEvent *event) override;
};
