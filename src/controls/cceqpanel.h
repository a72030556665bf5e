#pragma once

#include "eqheaderlabels.h"

#include <QWidget>

class CCEQGainAllCh;

// An output channel's equaliser in table form: the header labels and the
// channel's band table, whose signals and slots the panel forwards, so the
// window talks to the panel only.
class CCEqPanel : public QWidget
{
    Q_OBJECT
public:
    CCEqPanel(int chn, QWidget *parent = nullptr, int bandCount = 31);
    ~CCEqPanel() override;

    int channel() const { return m_chn; }
    CCEQGainAllCh *table() const { return m_table; }
    QLabel *headerLabel(int index) const { return m_labels.at(index); }

signals:
    void eqChange(int index, int kind, double freq, double q, double gain, bool bypass);
    void eqReset(int chn);
    void eqDragFreqAndGain(int chn, int index, double freq, double gain);
    void eqDragQVal(int chn, int i, double qval);
    void eqFromUsb(int chn, int index, int kind, int freq, double gain, double qval, bool bypass);
    void eqAllParam(int chn, void *param);
    void eqAllGainIsZero(bool flg);
    void saveRestoreAllGain(bool flg);
    void graphOrParamEq(bool flg);
    void bridgeSync(int chn);
    void linkSync(int chn);
    void eqAllParamForUsbAndBuf(int chn, void *param);
    void allEqGain(int ch, void *g);

public slots:
    // Loads bands whatever `chn` says: owners copy a partner channel's bands in.
    void onEqAllParam(int chn, void *param);

protected:
    void enterEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    CCEQGainAllCh *m_table;
    EqHeaderLabels m_labels;
    int m_chn;
    int m_bandCount;
};
