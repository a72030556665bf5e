#pragma once

#include "groupsrecord.h"
#include "outputsectionprofile.h"
#include "outputsectiontypes.h"

#include <QByteArray>
#include <QWidget>

class OutputStrip;

// The two strips of one channel pair side by side, the odd channel on the
// left.  Tells its pair which strip was selected or renamed (1 left, 2 right),
// keeps at most one of them selected and splits the pair's calls into calls
// on the two strips.  The named double channels have attach() make their
// strips.
class DoubleChannel : public QWidget
{
    Q_OBJECT
public:
    ~DoubleChannel() override;

    OutputStrip *leftStrip() const { return m_left; }
    OutputStrip *rightStrip() const { return m_right; }
    int firstChannel() const { return m_firstChannel; }
    // One strip spans the pair; the right one is a hidden placeholder (V7's last pair).
    bool isWide() const;

    void setChannels(int n);
    void setLeftName(const QString &name);
    void setRightName(const QString &name);
    void activateLeftChannel();
    void setActiveChannel(int ch);
    void setBridged(bool on);
    void setVolume(double left, double right);
    void setDbSync(int ch, double dB);
    void setMuteFlags(int flags);
    void setMuteSync(int ch, bool flg);
    void setPhaseFlags(int flags);
    void setPhaseSync(int ch, bool flg);
    void setSrcFlags(int left, int right);
    void setSrcSync(int ch, int mask);
    void setDelay(int left, int right);
    void setDelaySync(int ch, int samples);
    void setUnit(int u);
    void setGroups(const GroupsRecord &groups);
    void setLinkFlag(const LinkMasks &masks);

    // Sizes and places the strips for the current size (also done on every paint).
    void placeStrips();
    // x positions for the pair's bridge brace, in this widget's coordinates.
    int leftChnRightEdge() const;
    int leftChnCenter() const;
    int rightChnLeftEdge() const;
    int rightChnCenter() const;

signals:
    void channelChange(int chn);
    void leftChannelDis();
    void rightChanelDis();
    void bridgeSignal(bool flg);
    void bridgeShow();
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
    void onChannelChange();
    void onChNameEdit(const QByteArray &name);
    void onDoubleChnDisActive();
    void onBridgeSlot(bool flg);

protected:
    DoubleChannel(const OutputSectionProfile &profile, QWidget *parent);
    // Takes the two strips (children of this widget) and wires them.
    void attach(OutputStrip *left, OutputStrip *right);
    // Makes the two strips and attaches them: the left one first, so that
    // Tab reaches it first.  (Two news as the arguments of one call may be
    // made in either order.)
    template<class Strip> void attach()
    {
        auto *left = new Strip(this);
        attach(left, new Strip(this));
    }

    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    const OutputSectionProfile &m_profile;
    OutputStrip *m_left = nullptr;
    OutputStrip *m_right = nullptr;
    int m_firstChannel = 1;
};
