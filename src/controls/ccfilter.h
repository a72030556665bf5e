#pragma once

#include "eqtypes.h"

#include <QWidget>

class CCCombox;
class QLabel;
class QLineEdit;
class QListWidget;

// The two crossover filters of one output channel: high-pass on the left,
// low-pass on the right, each with a type, a corner frequency and a slope.
// User edits are announced; values set by the program (device data, chart
// drags, partner copies) are shown without any announcement.
//
// The controls are made when the editor is first shown or first asked for;
// until then it holds the two filters itself (a window keeps one editor per
// output channel and shows one).
class CCFilter : public QWidget
{
    Q_OBJECT
public:
    explicit CCFilter(int chn, QWidget *parent = nullptr);
    ~CCFilter() override;

    int channel() const { return m_chn; }
    void toSendFilterAllParam();

    // Whether the controls exist yet; asking for one makes them all.
    bool isBuilt() const { return m_typeLabel != nullptr; }
    CCCombox *typeSelector(bool low) const { return built().sideOf(low).type; }
    CCCombox *slopeSelector(bool low) const { return built().sideOf(low).oct; }
    QLineEdit *freqField(bool low) const { return built().sideOf(low).freq; }
    // The high-pass or low-pass filter the editor shows (its controls are
    // not made for it).
    FilterParams params(bool low) const;

signals:
    void highpassChange(int chn, int type, int freq, int oct);
    void lowpassChange(int chn, int type, int freq, int oct);
    void filterChange(int htype, int hfreq, int hoct, int ltype, int lfreq, int loct);

public slots:
    void onHighpassType(int type);
    void onLowpassType(int type);
    void onHighpassOct(int oct);
    void onLowpassOct(int oct);
    void onHighpassFreq();
    void onLowpassFreq();
    void onFilterDragFreq(int chn, int index, int freq);
    void onFilterParamsFromEnv(int chn, int index, int type, int freq, int oct);
    void onFilterChange(int htype, int hfreq, int hoct, int ltype, int lfreq, int loct);
    void onBridgeSync(int chn);
    void onLinkSync(int chn);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void enterEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // One filter's three controls; the two sides differ only in data.  The
    // values are the filter's until the controls exist, then the controls'
    // (the frequency the side took stays in freqValue).
    struct Side
    {
        CCCombox *type = nullptr;
        CCCombox *oct = nullptr;
        QLineEdit *freq = nullptr;
        QListWidget *typeList = nullptr;
        QListWidget *octList = nullptr;
        bool low = false;
        int typeValue = 0;
        int octValue = 0;
        int freqValue = 0;
    };

    CCFilter &built() const;
    void build();
    void buildSide(Side &side);
    Side &sideOf(QObject *field);
    const Side &sideOf(bool low) const { return low ? m_lp : m_hp; }
    int typeOf(const Side &side) const;
    int octOf(const Side &side) const;
    int takenFreq(const Side &side) const;
    void announce(const Side &side, int freq);
    void chooseType(Side &side, int type);
    void chooseOct(Side &side);
    void commitFreq(Side &side);
    void stepFreq(Side &side, int direction);
    void showLinkwitzRows(Side &side);
    void setSide(Side &side, int type, int freq, int oct);
    void retranslate();

    Side m_hp;
    Side m_lp;
    QLabel *m_typeLabel = nullptr;
    QLabel *m_freqLabel = nullptr;
    QLabel *m_octLabel = nullptr;
    int m_chn;
};
