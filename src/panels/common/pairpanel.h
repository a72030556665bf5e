#pragma once

#include "groupsrecord.h"
#include "outputsectionprofile.h"
#include "outputsectiontypes.h"

#include <QByteArray>
#include <QWidget>

class DoubleChannel;
class QPushButton;

// One channel pair: the bridge button in a 30-pixel band on top, the double
// channel with the two strips below.  Relays the strips' changes upward,
// passes the all-channel panel's data down, and bridges the pair after a
// question.  The named pair panels create their double channel and hand it
// to attach().
class PairPanel : public QWidget
{
    Q_OBJECT
public:
    ~PairPanel() override;

    DoubleChannel *doubleChannel() const { return m_double; }
    QPushButton *bridgeButton() const { return m_button; }
    bool isBridgeable() const { return m_bridgeable; }
    bool isBridged() const;
    int firstChannel() const { return m_firstChannel; }
    QString leftName() const { return m_leftName; }
    QString rightName() const { return m_rightName; }

    void setFirstChannel(int n);
    void setLeftName(const QString &name);
    void setRightName(const QString &name);
    void activateLeftChannel();
    void setBridge(bool on);
    void setSrcFlags(int left, int right);
    void setActiveChannel(int ch);
    void setDelay(int left, int right);
    void setDelaySync(int ch, int samples);
    void setUnit(int u);
    void setGroups(const GroupsRecord &groups);
    void setLinkFlag(const LinkMasks &masks);
    void setMuteFlags(int flags);
    void setMuteSync(int ch, bool flg);
    void setPhaseFlags(int flags);
    void setPhaseSync(int ch, bool flg);
    void setSrcSync(int ch, int mask);
    void setVolume(double left, double right);
    void setDbSync(int ch, double dB);

signals:
    void channelChange(int chn);
    void doubleChnDisActive();
    void bridgeSignal(bool flg);
    void unitChange(int u);
    void MusicSrcChange(int index);
    void srcChange(int ch, int flgs);
    void phaseChange(int ch, int flg);
    void muteChange(int ch, int flg);
    void chNameEdit(const QByteArray &name, int chn);
    void ChdBchangeForUsb(int ch, double dB);
    void delayChangeForUsb(int ch, int samples, int delt);
    void linkGroupChangeByUI(int sendch, const LinkMasks &masks);

public slots:
    void onChannelChange(int chn);
    void onChnPanelDisActive();
    void onBtnBtlClicked(bool flg);
    void onChNameEdit(const QByteArray &name, int chn);

protected:
    PairPanel(const OutputSectionProfile &profile, bool bridgeable, QWidget *parent);
    // Takes the double channel (a child of this widget) and wires it.
    void attach(DoubleChannel *doubleChannel);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void styleButton(bool bridged);
    bool showsBridge() const;

    const OutputSectionProfile &m_profile;
    const bool m_bridgeable;
    QPushButton *m_button;
    DoubleChannel *m_double = nullptr;
    QString m_leftName;
    QString m_rightName;
    int m_firstChannel = 1;
};
