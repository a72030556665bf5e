#pragma once

#include "ccpopupframeless.h"
#include "eqtypes.h"

#include <QByteArray>
#include <QList>

class CCEqPanel_input10;
class CCSPlineEqPanel_input10;
class DSPCommunicator;
class G9InputChn;
class QPushButton;
class QScrollArea;
class QStackedWidget;

// The input settings dialog of every model window: one strip per input, the
// input EQ as a chart over all inputs and one band table per input (the
// selected input's shown).  Unlike the output panels it stores every change
// in liveAppVar itself and calls the sender, which reads the value back from
// there; most changes only while the framed protocol is in use.  It is filled
// from liveAppVar 100 ms after it is built.
class HighInputPanel : public CCPopupFrameless
{
    Q_OBJECT
public:
    // `inputs` outside 1..16 (the chart's channels) is logged and brought into range.
    HighInputPanel(DSPCommunicator *comm, int inputs, QWidget *parent = nullptr);
    ~HighInputPanel() override;

    // Default bands in the record of input `index`, or of every input for 255.
    void resetEqBuffer(int index);
    // Each stores its fields of band `index` of input `ch` and sends the band
    // when any of them changed.
    void usbEqParams(int ch, int index, int kind, double freq, double q, double gain, bool bypass);
    void usbEqParams(int ch, int index, double q);
    void usbEqParams(int ch, int index, double freq, double gain);

    int inputCount() const { return m_inputs; }
    int currentInput() const { return m_current; }
    bool isThroughOn() const { return m_through; }
    int allGainsZeroMask() const { return m_allGainsZero; }
    const QList<G9InputChn *> &strips() const { return m_strips; }
    const QList<CCEqPanel_input10 *> &pages() const { return m_pages; }
    CCSPlineEqPanel_input10 *chart() const { return m_chart; }
    QStackedWidget *pageStack() const { return m_pageStack; }
    QScrollArea *stripArea() const { return m_stripArea; }
    QWidget *stripContainer() const { return m_stripContainer; }
    QPushButton *resetButton() const { return m_resetBtn; }
    QPushButton *throughButton() const { return m_throughBtn; }
    QPushButton *okButton() const { return m_okBtn; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void chnActive(int chnNum);
    void saveRestoreAllGain(bool flg);
    void resetChnEq(int flgs);
    void eqChange(int ch, int index, int kind, double freq, double q, double gain, bool bypass);
    void eqReset(int chn);
    void eqDragFreqAndGain(int chn, int index, int freq, double gain);
    void eqDragQVal(int chn, int i, double qval);
    void eqFromUsb(int chn, int index, int kind, int freq, double gain, double qval, bool bypass);
    void eqChAllFromUsb(int chn, void *p);
    void eqAllGainIsZero(bool flg);

public slots:
    void highInputCreateEq(int i);
    void onChannelChange(int chn);
    void onChNameEdit(const QByteArray &name);
    void onResetButtonClicked();
    void onBypassButtonClicked();
    void onApplyButtonClicked();
    void onResetChnEq(int flgs);
    void onBypassButtonByUsb(bool flag);
    void onEqDragFreqAndGain(int index, double freq, double gain);
    void onEqDragQVal(int index, double qval);
    void onEqChange(int index, int kind, double freq, double q, double gain, bool bypass);
    void onEqAllGainIsZero(bool flg);
    void onEqAllParamForUsbAndBuf(int chn, void *p);
    void onChdBchangeForUsb(int ch, double dB);
    void onPhaseChangeForUsb(int ch, int flags);
    void onSplineActivedChnForUsb(int splineFlags);
    void onChMutechangeForUsb(int ch, int flags);
    void loadEq();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Steps the font of a button in the fixed-width column down to fit its text.
    static void fitButtonFont(QPushButton *button);
    struct BandUpdate;
    bool validInput(int ch, const char *slot) const;
    void updateBand(int ch, int index, const BandUpdate &update);
    void storeBand(int ch, int index, const BandUpdate &update);
    void switchThrough(bool on);
    void showThroughText();
    // The inputs' EQ through is on (the flag the pages set in liveAppVar,
    // which the device holds): every band shows bypassed while each band's
    // record keeps its own bypass bit.
    bool inputThrough() const;
    // Band b of input ch as its row and the chart are meant to show it.
    EqParams shownBandOf(int ch, int b) const;
    // The one place the pages and the chart meet liveAppVar: input ch's rows
    // and curve (its handles with it when it is the chart's current input)
    // are shown what shownBandOf gives where they show anything else, or
    // wholly when `whole`.  Every road on a framed link ends here; nothing
    // is stored or sent.
    void showInput(int ch, bool whole = false);
    void showInputs();
    bool moveLevelFocus(int direction);

    QList<G9InputChn *> m_strips;
    QList<CCEqPanel_input10 *> m_pages;
    DSPCommunicator *m_comm;
    CCSPlineEqPanel_input10 *m_chart = nullptr;
    QStackedWidget *m_pageStack = nullptr;
    int m_current = 0;
    int m_inputs;
    bool m_through = false;
    QPushButton *m_resetBtn = nullptr;
    QPushButton *m_throughBtn = nullptr;
    QPushButton *m_okBtn = nullptr;
    int m_allGainsZero = 0;
    QScrollArea *m_stripArea = nullptr;
    QWidget *m_stripContainer = nullptr;
};
