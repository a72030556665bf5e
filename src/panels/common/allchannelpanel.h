#pragma once

#include "groupsrecord.h"
#include "outputsectionprofile.h"
#include "outputsectiontypes.h"
#include "pairpanel.h"

#include <functional>
#include <initializer_list>
#include <vector>
#include <QByteArray>
#include <QVector>
#include <QWidget>

class OutputStrip;
class SourceLabelColumn;

// A model window's output section: a row of pair panels (and, on some models,
// a source-label column at its left).  Keeps one channel of the row selected,
// numbers the channels a pair reports (1-based), turns a pair's bridge into
// its BridgeFlags bit, relays the strips' changes to the window, hands the
// window's device and scene data to the pairs and moves the keyboard focus
// along the level edits and along the delay edits with Left and Right.
// The named panels build their pairs and name one deactivation signal per
// pair; the N-argument signals and slots come from the arity classes.
class AllChannelPanel : public QWidget
{
    Q_OBJECT
public:
    ~AllChannelPanel() override;

    const OutputSectionProfile &profile() const { return m_profile; }
    int pairCount() const { return m_pairs.size(); }
    PairPanel *pair(int k) const { return m_pairs.value(k); }
    // The strip of channel ch (0-based), null outside the section.
    OutputStrip *strip(int ch) const;
    SourceLabelColumn *labelColumn() const { return m_labels; }

    // The device's name of channel ch (0-based): the bytes up to the first
    // zero, at most the 10 of a channel record, read as UTF-8.
    void setChnName(const char *name, int ch);
    void setActiveChannel(int ch);

    // What the N-argument slots do, with all values at once: value i for
    // channel i, missing ones 0.
    void setVolumes(const QVector<double> &dB);
    void setDelays(const QVector<int> &samples);
    void setSourceMasks(const QVector<int> &masks);
    void setLinkMasks(const LinkMasks &masks);
    // A link edit made on a strip, after it has been relayed.
    void applyLinkGroupChange(int ch, const LinkMasks &masks);

signals:
    void enterSignal();
    void channelChange(int chn);
    void chNameEdit(const QByteArray &name, int chn);
    void unitChange(int u);
    void bridgeSignal(int sn, bool flg);
    void MusicSrcChange(int index);
    void srcChange(int ch, int flgs);
    void phaseChange(int ch, int flg);
    void muteChange(int ch, int flg);
    void ChdBchangeForUsb(int ch, double dB);
    void delayChangeForUsb(int ch, int samples, int delt);
    void linkMasksChanged(int chn, const LinkMasks &masks);

public slots:
    void onChannelChange(int chn);
    void onChNameEdit(const QByteArray &name, int chn);
    void onBridgeSlots(bool flg);
    void onBridgeFromEnvSlots(int flgs);
    void onUnitChange(int u);
    void onChnDbSync(int ch, double v);
    void onPhaseSync(int ch, bool flg);
    void onChnSrcSwSync(int ch, int flags);
    void onChnDelaySync(int ch, int delay);
    void onChnPhase(int flags);
    void onGroupsChange(const GroupsRecord &groups);
    // The 34-byte device and scene form of the record.
    void onGroupsChangeEnv(const QByteArray &groups);
    void onMuteSync(int ch, bool flg);
    void onChnMute(int flags);

protected:
    AllChannelPanel(const OutputSectionProfile &profile, QWidget *parent);

    // Creates the pairs, numbers and names them, selects channel 1 and makes
    // the connections; `labels`, created before, is placed at the left.
    void build(const std::function<PairPanel *(bool bridgeable)> &makePair,
               SourceLabelColumn *labels = nullptr);
    template<typename Pair> void build(SourceLabelColumn *labels = nullptr)
    {
        build([this](bool bridgeable) -> PairPanel * { return new Pair(this, bridgeable); },
              labels);
    }
    // Signal k (0-based) deselects pair k.
    template<typename Panel>
    void setDeactivationSignals(std::initializer_list<void (Panel::*)()> list)
    {
        auto *self = static_cast<Panel *>(this);
        for (auto signal : list) {
            const int k = int(m_deactivate.size());
            if (k >= m_pairs.size())
                break;
            QObject::connect(self, signal, m_pairs[k], &PairPanel::onChnPanelDisActive);
            m_deactivate.push_back([self, signal] { (self->*signal)(); });
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void deactivate(int k);
    int pairOf(QObject *sender) const;
    QString defaultName(int ch) const;
    bool moveFocus(int k, bool right);

    const OutputSectionProfile &m_profile;
    QVector<PairPanel *> m_pairs;
    SourceLabelColumn *m_labels = nullptr;
    std::vector<std::function<void()>> m_deactivate;
};
