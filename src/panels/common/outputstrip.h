#pragma once

#include "groupsrecord.h"
#include "numberformat.h"
#include "outputsectionprofile.h"
#include "outputsectiontypes.h"

#include <QByteArray>
#include <QList>
#include <QWidget>

class CCChnBtn;
class CCChnVolSlider;
class CCDelayUnitBtn;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The column of controls of one output channel: name button, source boxes,
// level edit and slider, mute and phase, link button, delay and its unit.
// Every user change leaves as one signal carrying the strip's 0-based channel;
// device and scene data come in through setters that emit no device signal.
// The named strips (R3chn, G9chn, ...) pass their model's profile.  Inside
// the output section the link masks travel as one LinkMasks; the all-channel
// panel hands them to the window as N separate arguments.
class OutputStrip : public QWidget
{
    Q_OBJECT
public:
    ~OutputStrip() override;

    const OutputSectionProfile &profile() const { return m_profile; }
    int channel() const { return m_channel; }
    int activeChannel() const { return m_activeChannel; }
    bool isSelected() const { return m_selected; }
    double level() const { return m_levelDb; }
    int delaySamples() const { return m_delaySamples; }
    int unit() const { return m_unit; }
    SourceMask sourceMask() const { return m_sourceMask; }
    const LinkMasks &linkMasks() const { return m_linkMasks; }

    CCChnBtn *channelButton() const { return m_chnBtn; }
    QLineEdit *levelEdit() const { return m_levelEdit; }
    QLineEdit *delayEdit() const { return m_delayEdit; }
    CCChnVolSlider *levelSlider() const { return m_slider; }
    QPushButton *muteButton() const { return m_muteBtn; }
    QPushButton *phaseButton() const { return m_phaseBtn; }
    QPushButton *linkButton() const { return m_linkBtn; }
    CCDelayUnitBtn *unitButton() const { return m_unitBtn; }
    const QList<QCheckBox *> &sourceBoxes() const { return m_boxes; }

    // The source-mask bit box `box` stands for now, -1 for none (ORBI59 maps
    // its boxes by the music source of the live image).
    int bitOfBox(int box) const;
    // The colour of delay group g (1..16) and of a channel in none.
    static QColor delayGroupColour(int g);

    // Setters; none emits a device signal.  A setter that names a channel
    // acts only when it is this strip's.
    void setChannel(int ch);
    void setName(const QString &name);
    void setChannelActive();
    void setActiveChannel(int ch);
    void setBridged(bool on);
    void setVolume(double dB);
    void setDbSync(int ch, double dB);
    void setDelay(int samples);
    void setDelaySync(int ch, int samples);
    void setUnit(int u);
    void setMuteFlags(int flags);
    void setMuteSync(int ch, bool flg);
    void setPhaseFlags(int flags);
    void setPhaseSync(int ch, bool flg);
    void setGroups(const GroupsRecord &groups);
    void setSrcFlags(int mask);
    void setSrcSync(int ch, int mask);
    // Takes the masks of channels 0..N-1 and shows the channel's group.
    void setLinkFlag(const LinkMasks &masks);

signals:
    void muteSet(bool flg);
    void channelChangeActive();
    void chnBtnDisActive();
    void bridgeShow();
    void unitChange(int u);
    void dBchange(double dB);
    // The new name as its 10-byte UTF-8 channel-record field.
    void chNameEdit(const QByteArray &name);
    void srcChange(int ch, int flgs);
    void phaseChange(int ch, int flg);
    void muteChange(int ch, int flg);
    void ChdBchangeForUsb(int ch, double dB);
    void delayChangeForUsb(int ch, int samples, int delt);
    void linkGroupChangeByUI(int sendch, const LinkMasks &masks);

public slots:
    void onChannelSelect(bool check);
    void onScaleAdjusted(double scale);
    void onMuteBtnClicked(bool checked);
    void onChnDisActive();
    void onBridgeSlot(bool flg);
    void onMusicSrcChange(int index);
    void onSrcClicked(bool flg);
    void onBtnPhaseClick(bool flg);
    void onBtnLinkClick(bool flg);
    void onChangeDb();
    void onDelayChange();

protected:
    OutputStrip(const OutputSectionProfile &profile, QWidget *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    enum class Step { Up, Down };

    QString levelText(double dB) const;
    void showLevel();
    void reportLevel();
    void stepLevel(Step step);
    void showDelay(int samples);
    // The delay field's range and unit: those shown.
    NumericField::Format delayFormat() const;
    void stepDelay(Step step);
    bool levelEvent(QEvent *event);
    bool delayEvent(QEvent *event);
    bool editKey(QLineEdit *edit, QKeyEvent *key);
    void styleMute(bool muted);
    void stylePhase(bool inverted, int fontPx);
    void styleLink(int leader);
    void checkBoxes();
    void lightBoxes(quint32 lit);
    void labelBoxes(int source);
    int musicSource() const;
    const char *boxName(int box, int source) const;
    QString channelName(int ch) const;
    void link(int a, int c);
    void retranslate();
    // The width of every source box: that of the widest name it or another
    // box shows under any music source; measured once for each language and
    // font.
    int boxColumnWidth();
    struct DelayRow
    {
        int labelX;
        int labelWidth;
        int unitWidth;
    };
    // The delay label's place and the unit button's width in the column
    // from `x`, `c` wide, on the strip's horizontal `band`.
    DelayRow delayRow(int x, int c, const QRect &band);

    const OutputSectionProfile &m_profile;
    CCChnBtn *m_chnBtn;
    QList<QCheckBox *> m_boxes;
    QLineEdit *m_levelEdit;
    CCChnVolSlider *m_slider;
    QPushButton *m_muteBtn;
    QPushButton *m_phaseBtn;
    QPushButton *m_linkBtn;
    QLabel *m_delayLabel;
    QLineEdit *m_delayEdit;
    CCDelayUnitBtn *m_unitBtn;

    int m_channel = 0;
    int m_activeChannel = 0;
    int m_unit = 0;
    int m_delaySamples = 0;
    // What the delay edit last showed: leaving it with that text unchanged
    // keeps the stored samples (a shown value need not read back exactly).
    bool m_selected = false;
    // The phase look asked for and the font size it shows at the button's width.
    bool m_phaseInverted = false;
    int m_phasePx = 0;
    int m_phaseShownPx = 0;
    double m_levelDb = 0.0;
    SourceMask m_sourceMask = 0;
    LinkMasks m_linkMasks;
    quint32 m_litBoxes = 0; // bit i: box i shows the playing source
    int m_boxColumnWidth = -1; // -1: to be measured
};
