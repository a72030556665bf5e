#pragma once

#include <QByteArray>
#include <QList>
#include <QWidget>

class CCChnBtn;
class CCChnVolSlider;
class QCheckBox;
class QLineEdit;
class QPushButton;

// One input of the input settings: name button, level edit and slider, mute
// and phase.  Every user change leaves as a signal carrying the input's
// 0-based number; the setters fill the strip without any signal towards the
// device.  A press on the name button selects the input (orange frame).
class G9InputChn : public QWidget
{
    Q_OBJECT
public:
    explicit G9InputChn(QWidget *parent = nullptr);
    ~G9InputChn() override;

    void setChannelNo(int ch);
    void setName(const QString &name);
    void setChannelActive();
    // Bit n of flags (n = the channel number) checks the button.
    void setMuteFlags(int flags);
    void setPhaseFlags(int flags);
    // Clamped to [-60, 0]; the slider follows through dBchange.
    void setVolume(double dB);

    int channelNo() const { return m_chn; }
    bool isSelected() const { return m_selected; }
    double level() const { return m_level; }
    int sourceMask() const { return m_srcMask; }
    CCChnBtn *channelButton() const { return m_chnBtn; }
    QLineEdit *levelEdit() const { return m_levelEdit; }
    CCChnVolSlider *levelSlider() const { return m_slider; }
    QPushButton *muteButton() const { return m_muteBtn; }
    QPushButton *phaseButton() const { return m_phaseBtn; }

signals:
    void muteSet(bool flg);
    void channelChangeActive(int chn);
    void chnBtnDisActive();
    void dBchange(double dB);
    void chNameEdit(const QByteArray &name);
    void srcChange(int ch, int flgs);
    void phaseChange(int ch, int flg);
    void muteChange(int ch, int flg);
    void ChdBchangeForUsb(int ch, double dB);

public slots:
    void onChannelSelect(bool check);
    void onScaleAdjusted(double scale);
    void onMuteBtnClicked(bool checked);
    void onChnDisActive();
    void onMusicSrcChange(int index);
    void onSrcClicked(bool flg);
    void onBtnPhaseClick(bool flg);
    void onOtherChnActive(int chnNum);
    void onChangeDb();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showLevel(const QString &off);
    void step(int direction, bool select);
    void setMuteLook(bool muted);
    void setPhaseLook(bool inverted, int fontPx);
    void layoutChildren();

    QLineEdit *m_levelEdit;
    CCChnBtn *m_chnBtn;
    // The output strips' source switches; an input has none, so it stays empty.
    QList<QCheckBox *> m_srcBoxes;
    CCChnVolSlider *m_slider;
    QPushButton *m_muteBtn;
    QPushButton *m_phaseBtn;
    int m_chn = 0;
    bool m_selected = false;
    double m_level = 0.0;
    int m_srcMask = 0;
};
