#pragma once

#include "eqbandtable.h"
#include "eqheaderlabels.h"

// An input channel's equaliser: header labels and the input band rows, with
// the table logic over the band count given (10 at most).
class CCEqPanel_input10 : public EqBandTable
{
    Q_OBJECT
public:
    CCEqPanel_input10(int chn, int bandCount, QWidget *parent = nullptr);
    ~CCEqPanel_input10() override;

    QLabel *headerLabel(int index) const { return m_labels.at(index); }

signals:
    void eqDragFreqAndGain(int chn, int index, double freq, double gain);
    void eqDragQVal(int chn, int i, double qval);
    void eqFromUsb(int chn, int index, int kind, int freq, double gain, double qval, bool bypass);
    void eqAllGainIsZero(bool flg);

public slots:
    void onEqAllParam(int chn, void *param);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    EqHeaderLabels m_labels;
};
