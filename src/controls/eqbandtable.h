#pragma once

#include "eqbandrow.h"

#include <QList>
#include <QWidget>

// What distinguishes the output channel's table from the input panel.
struct EqBandTableProfile
{
    const char *className; // log prefix
    EqBandRow *(*createRow)(QWidget *parent); // the row class of the form
    const double *centres; // default band frequencies
    int maxBands; // length of `centres`
    quint8 throughFlag; // bit of AppVar::flags set while EQ-through is on
    bool logBandArrays; // debug line with every whole-channel announcement
};

// The bands of one channel side by side: gathers the rows' user edits into a
// per-band and a whole-channel announcement, loads and resets the channel,
// takes single-band updates from the chart and the device, and switches
// EQ-through.  Whole-channel arrays (EqParams, or one bool per band for
// EQ-through) live only during the emission: connections must be direct.
class EqBandTable : public QWidget
{
    Q_OBJECT
public:
    EqBandTable(const EqBandTableProfile &profile, int chn, int bandCount, QWidget *parent);
    ~EqBandTable() override;

    int channel() const { return m_chn; }
    int bandCount() const { return int(m_list.size()); }
    EqBandRow *row(int index) const;

    void sendEqAllParam();
    void setEqAllParam(void *param);

signals:
    void eqChange(int index, int kind, double freq, double q, double gain, bool bypass);
    void eqReset(int chn);
    void eqAllParam(int chn, void *param);
    void saveRestoreAllGain(bool flg);
    void graphOrParamEq(bool flg);
    void eqAllParamForUsbAndBuf(int chn, void *param);
    void allEqGain(int ch, void *g);

public slots:
    void onEqParamsChange(int kind, double freq, double q, double gain, bool bypass);
    void onEqReset(int chn);
    void onEqDragFreqAndGain(int ch, int index, double freq, double gain);
    void onEqDragQVal(int ch, int index, double qval);
    void onEqFromUsb(int chn, int index, int kind, int freq, double gain, double qval, bool bypass);
    void onSaveRestoreAllGain(bool flg);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The row for a band index from the program, or null (logged) out of range.
    EqBandRow *checkedRow(const char *slot, int index) const;

    QList<EqBandRow *> m_list;

private:
    void collect(EqParams *bands) const;

    const EqBandTableProfile &m_profile;
    int m_chn;
};
