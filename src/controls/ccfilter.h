#pragma once

#include <QWidget>

class CCCombox;
class QLabel;
class QLineEdit;
class QListWidget;

// The two crossover filters of one output channel: high-pass on the left,
// low-pass on the right, each with a type, a corner frequency and a slope.
// User edits are announced; values set by the program (device data, chart
// drags, partner copies) are shown without any announcement.
class CCFilter : public QWidget
{
    Q_OBJECT
public:
    explicit CCFilter(int chn, QWidget *parent = nullptr);
    ~CCFilter() override;

    int channel() const { return m_chn; }
    void toSendFilterAllParam();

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
    void enterEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // One filter's three controls; the two sides differ only in data.
    struct Side
    {
        CCCombox *type = nullptr;
        CCCombox *oct = nullptr;
        QLineEdit *freq = nullptr;
        QListWidget *typeList = nullptr;
        QListWidget *octList = nullptr;
        bool low = false;
    };

    void buildSide(Side &side, bool low);
    Side &sideOf(QObject *field);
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
    QLabel *m_typeLabel;
    QLabel *m_freqLabel;
    QLabel *m_octLabel;
    int m_chn;
};
