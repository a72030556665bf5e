#pragma once

#include "ccframeless.h"
#include "ccusbloading.h"
#include "eqtypes.h"
#include "groupsrecord.h"
#include "outputsectiontypes.h"
#include "usbthread.h"
#include "windowprofile.h"

#include <functional>
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVector>

class AllChannelPanel;
class CCDeviceNotices;
class CCEqPanel;
struct EqBandRecord;
class CCEquilibrium;
class CCFilter;
class CCSceneAndMiscPanel;
class CCTotalVolPanel;
class CCUsbLoading;
class DSPCommunicator;
class EditedChannelCaption;
class QDialog;
class QComboBox;
class QThread;
class QTimer;
class ResponseChartPanel;
class UsbThread;

// What a window runs of the program above it: the model selection after a
// lost link (its modal run's result: non-zero when a model was found or
// chosen), the firmware-update panel for an image, and the end of the event
// loop with an exit code.  The window factory installs the program's own;
// without them the selection ends the program, no update runs and the loop
// ends through QCoreApplication::exit.
struct WindowServices
{
    std::function<int()> selectModel;
    std::function<void(const QString &image)> updateFirmware;
    std::function<void(int code)> exitEventLoop;
};

// The model windows' one copy of the subwoofer channels and delay groups as
// the device last had them; every window constructor clears it.
extern GroupsRecord groupsCopy;

// The window core every model window is: it builds the model's output
// section, one EQ table and one crossover editor per output channel, the
// chart, the master volume, the EQ mode strip and the button row; owns the
// device link (a UsbThread on its own thread, paced by a timer, and a
// DSPCommunicator); spreads the device's state over every control; and runs
// the scene and firmware requests of its frame.  A named window class passes
// its WindowProfile, creates its output section and chart and declares the
// signals whose arity is its channel count (see ModelWindowOf).
//
// The core's source files follow its topics: construction and wiring
// (modelwindow.cpp, modelwindow_wiring.cpp), layout and painting
// (modelwindow_layout.cpp), the link (modelwindow_link.cpp), device data and
// refresh (modelwindow_refresh.cpp), scenes and firmware
// (modelwindow_scenes.cpp), channel selection, bridges, links and the editor
// mirrors (modelwindow_mirrors.cpp), and the parameter roads: channel strips
// (modelwindow_channel.cpp), EQ (modelwindow_eq.cpp), crossovers
// (modelwindow_filter.cpp), master, mixer, thresholds and names
// (modelwindow_master.cpp), groups and delay-calculator results
// (modelwindow_groups.cpp).
class ModelWindow : public CCFrameless
{
    Q_OBJECT
public:
    // How long the device may be held (the open refused while a call holds
    // it, or the worker still inside a device call from an earlier tick)
    // before the user is told; the notice goes once the device is free.
    static constexpr int StallNoticeMs = 3000;

    ~ModelWindow() override;

    const WindowProfile &profile() const { return m_profile; }

    AllChannelPanel *chnPanel() const { return m_chnPanel; }
    ResponseChartPanel *splinePanel() const { return m_splinePanel; }
    // The EQ table and crossover editor of a channel (0-based), or null.
    CCEqPanel *eqPanel(int ch) const;
    CCFilter *filter(int ch) const;
    CCSceneAndMiscPanel *sceneMiscPanel() const { return m_sceneMiscPanel; }
    CCTotalVolPanel *totalVolPanel() const { return m_totalVolPanel; }
    CCEquilibrium *equilibrium() const { return m_equilibrium; }
    // Names the channel the EQ table, chart and crossover editor act on.
    EditedChannelCaption *channelCaption() const { return m_channelCaption; }
    QComboBox *musicSrcCombo() const;
    QTimer *tickTimer() const { return m_timer; }
    DSPCommunicator *dsp() const { return m_dsp; }
    UsbThread *usbThread() const { return m_usbThread; }
    CCDeviceNotices *notices() const { return m_notices; }
    bool hasWorker() const { return m_thread != nullptr; }
    // Milliseconds of a monotonic clock, for how long the device is held;
    // tests set one they drive.
    void setClock(std::function<qint64()> msNow);
    CCUsbLoading *loadingBox() const { return m_loadingBox; }

    int currentChannel() const { return m_currentCh; }
    int bridgeFlags() const { return m_bridgeFlgs; }
    int allGainZeroMask() const { return m_allGainZeroMask; }
    bool isLinked() const { return m_linked; }
    int progress() const { return m_progress; }
    int musicSource() const { return m_musicSrc; } // device code of the last heartbeat
    QString firmwarePath() const { return m_firmwarePath; }

    // What a road's change spreads over besides the bridge partner: nothing
    // (phase, sources, mixer volumes), the link group (EQ, crossovers), the
    // subwoofer group (level, mute) or the delay group (delay).
    enum class Spread { Partner, Link, Subwoofer, Delay };

    // A channel's (0-based) bridge partner, -1 when its pair is not bridged
    // or not bridgeable; the other members of its group of `spread` (the
    // first of the model's group words holding it), ascending.
    int bridgePartner(int ch) const;
    QVector<int> groupMembers(int ch, Spread spread) const;
    QVector<int> linkMembers(int ch) const { return groupMembers(ch, Spread::Link); }
    // The one rule for the channels a change of ch reaches: its partner, the
    // other members of its group, then the partner and group of each channel
    // reached in turn.  Each reached channel is followed by its partner; each
    // comes once, never ch itself.
    QVector<int> reachOf(int ch, Spread spread) const;
    // What the EQ and crossover roads and the editor mirrors reach.
    QVector<int> mirrorTargets(int ch) const { return reachOf(ch, Spread::Link); }

    // Every control from liveAppVar; `tag` heads its log lines.  Reached
    // through CommonUIHandler<Window, N>::onSceneDataReload.
    void reloadFromLiveImage(const char *tag);

    // Services of every window from now on; missing members keep theirs.
    static void setServices(const WindowServices &services);
    static const WindowServices &services();

signals:
    // Selector entry of the music source (not its device code).
    void MusicSrcChange(int index);
    void eqChange(int ch, int index, int kind, double freq, double q, double gain, bool bypass);
    void eqReset(int chn);
    void eqDragFreqAndGain(int chn, int index, int freq, double gain);
    void eqDragQVal(int chn, int i, double qval);
    void filterDragFreq(int chn, int index, int freq);
    void eqFromUsb(int chn, int index, int kind, int freq, double gain, double qval, bool bypass);
    void eqChAllFromUsb(int chn, void *p);
    void filterParamsFromEnv(int chn, int index, int type, int freq, int oct);
    // Whether the device runs its output EQ through, for the mode strip's
    // through toggle at each reload (besides that only clicks switch it).
    void eqThroughFromEnv(bool on);
    // At the end of each reload: an open input-settings dialog shows the
    // inputs liveAppVar now holds.
    void inputsFromEnv();
    void bridgeSync(int chn);
    void linkSync(int chn);
    void usbReadWrite();
    // The 34-byte device form of the groups; copies, so a queued receiver
    // keeps what was emitted.
    void groupsChangeFromEnv(QByteArray groups);
    void groupsChangeFromUsb(QByteArray groups);
    // The 10-byte name field and the 1-based channel.
    void chNameEdit(QByteArray name, int chn);
    void eqParams_0x16(QByteArray data, quint32 token);
    void unitChange(int u);
    void chnDbSync(int ch, double v);
    void chnPhaseSync(int ch, bool phase);
    void chnDelaySync(int ch, int d);
    void chnSrcSwSync(int ch, int sw);
    void chnMuteSync(int ch, bool isMute);
    void chnPhaseFromEnv(int flags);
    void chnMuteFromEnv(int flags);
    void bridgeSignalFromEnv(int bridges);
    // Asks the worker to open the device on its own thread.
    void usbOpen();
    // A firmware image that passed its checks, for the worker's update request.
    void updateFireForUsb(QString fileName);

public slots:
    void onChannelChange(int chn);
    void onMusicSrcChange(int index);

    void onTimerOut();
    void onUsbInitFinish();
    void onUsbError();
    void onWindowClose();

    void onUsbRead(const QByteArray &report);
    void onInitUsbReady();
    void onHeartbeat(int presetId, int musicSrc, int mute, int powerSave, int volValue);
    void onSceneNameUpdate();
    void onLoadingProgressUpdated(bool isLast);
    void onFetchPrefsUpdated(bool isLast);
    void onUploadPrefsUpdated(bool isLast);
    void onUploadSinglePcToDsp(bool isLast);
    void onloadingProgressActived();

    void onUpdateFire(QString fileName);
    void onUpdateFire_14Cmd();
    void onShowInputDetail();

    void onSaveMultiSceneToPc(QString filename) override;
    void onLoadMultiSceneInPc(QString filename) override;
    void onSaveSingleSceneToPc(QString filename) override;
    void onLoadSingleSceneOnDsp(int scene) override;
    void onLoadSingleSceneInPc(QString filename) override;
    void onSetSingleSceneName(QByteArray name, int scene) override;

    // Roads: each user edit is stored in liveAppVar, sent, and repeated on the
    // channels it reaches (reachOf), each stored and sent before the next;
    // then showLive brings the views of every channel it changed in line with
    // liveAppVar.  Channels are 0-based unless named chn; an argument out of
    // range is logged ("error!!!!") and nothing is written.
    //
    // Channel level, mute, phase, delay and sources (modelwindow_channel.cpp):
    // level and mute reach the partner and the subwoofer groups; delay the
    // delay groups (each by the difference of its own member, each member's
    // partner to the member's delay), then the partner; phase and sources the
    // partner.
    void onChdBchangeForUsb(int ch, double dB);
    void onMuteChangeForUsb(int ch, int flags);
    void onPhaseChangeForUsb(int ch, int flags);
    void ondelayChangeForUsb(int ch, int delay, int delt);
    void onSrcChangeForUsb(int ch, int flags);

    // EQ (modelwindow_eq.cpp).  Bands are compared as codes: a band whose
    // codes are stored already is not sent again.  Under EQ through the
    // tables show every band bypassed: an edit keeps the band's own bypass
    // bit, a mirrored table's push the current channel's.
    void onEqChange(int ch, int index, int kind, double freq, double q, double gain, bool bypass);
    void onEqDragFreqAndGain(int index, double freq, double gain);
    void onEqDragQVal(int index, double qval);
    void onEqAllParamForUsbAndBuf(int chn, void *p);
    // 1 resets the current channel and its mirror targets, 2 every channel
    // (the device's EQ through, and the mode strip's toggle, stay as they are).
    void onEqReset(int flgs);
    void onAllGainChanged(bool flag);
    // Channel ch's table reports all its gains at zero or not: the mask
    // follows.  All gains at zero is no EQ through: the toggle is not told.
    void onEqAllGainIsZero(int ch, bool flg);
    void onSplineActivedChnForUsb(int splineFlags);

    // Crossovers (modelwindow_filter.cpp).
    void onHighpassChange(int chn, int type, int freq, int oct);
    void onLowpassChange(int chn, int type, int freq, int oct);
    // index 0 the high-pass handle, any other the low-pass one.
    void onFilterDragFreq(int index, int freq);

    // Bridges and link groups (modelwindow_mirrors.cpp).  A new bridge copies
    // the pair's even channel onto its odd one, EQ and mixer volumes included;
    // a channel joining a group takes the leader's EQ and filters, and so
    // does its bridge partner.
    void onBridgeSlot(int sn, bool flg);
    void onLinkGroupChangeByUI(int chn, const LinkMasks &masks);

    // Master, mixer and input levels, thresholds and names
    // (modelwindow_master.cpp).
    void ondBChangeForUsbTVol(int dB);
    void onTotalMuteForUsbTVol(bool isMute);
    void onMixDbForUsb(int db);
    void onInputVolForUsb(int ch, int src, int dB);
    void onHLThresDbForUsb(int db);
    void onAuxThresDbForUsb(int db);
    void onOptThresDbForUsb(int db);
    void onChNameEdit(const QByteArray &name, int chn);
    // The worker refused the name of output chn (1-based): its strip shows
    // the name the live image and the device kept.
    void onChNameRefused(int chn);

    // The button row's groups and delay calculator (modelwindow_groups.cpp).
    // Every subwoofer above the lowest takes the lowest one's level.  Both
    // halves of a bridged pair take the even channel's calculated delay.
    void onGroupsChange(const GroupsRecord &groups);
    void onDelayCalResults(int u, int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8,
                           int d9, int d10, int d11, int d12, int d13, int d14, int d15, int d16);

protected:
    ModelWindow(const WindowProfile &profile, QWidget *parent);

    // The construction proper, run by the named class's constructor once the
    // hooks below reach it.
    void construct();

    // Per-model hooks (ModelWindowOf implements them from the named class's
    // types and N-argument signals).
    virtual AllChannelPanel *createPanel() = 0;
    virtual ResponseChartPanel *createChart() = 0;
    // The connections that name the N-argument signals and slots.
    virtual void connectArity() = 0;
    // CommonUIHandler<Window, N>::onSceneDataReload on this window.
    virtual void reloadControls() = 0;
    virtual void emitChnVolFromEnv(const QVector<double> &dB) = 0;
    virtual void emitChnDelayFromEnv(const QVector<int> &samples) = 0;
    virtual void emitChnSrcSwFromEnv(const QVector<int> &masks) = 0;
    virtual void emitChnLinkFromEnv(int chn, const LinkMasks &masks) = 0;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // "<class>::<function>" for log lines.
    QByteArray tag(const char *function) const;
    QStringList musicSourceNames() const;

    // Editor mirrors: every EQ table mirror cut, then the current channel's
    // made to each of its mirror targets.  The crossover editors of the
    // targets are shown what each road stores (showLive) instead: an editor's
    // whole block would show a side the road does not give them.
    void rewireMirrors();
    void connectMirror(int from, int to);
    void cutMirrors();

    // Store-and-send of a whole band, its Q, its frequency and gain; true
    // when the band changed and was sent.
    bool usbEqParams(int ch, int index, int kind, double freq, double q, double gain, bool bypass);
    bool usbEqParams(int ch, int index, double q);
    bool usbEqParams(int ch, int index, double freq, double gain);
    // Store-and-send of a band as the image codes it; true when it changed.
    bool storeBand(int ch, int index, const EqBandRecord &want);
    // The live band a store may write: null, with a log line, when the link
    // is down or the channel or band is out of range.
    EqBandRecord *editableBand(int ch, int index);
    void eqResetChnParamsBuf(int ch);
    // ch 255 resets every channel with one request.
    void eqResetChnParamsBufAndForUsb(int ch);
    // Store-and-send of a whole filter and of its frequency alone.
    void usbFilterHipass(int ch, int type, int freq, int oct);
    void usbFilterHipass(int ch, int freq);
    void usbFilterLopass(int ch, int type, int freq, int oct);
    void usbFilterLopass(int ch, int freq);

    // A new bridge of channels l and r: r takes all of l, stored and sent.
    void bridgeCopy(int l, int r);
    // Copies inside liveAppVar; they neither send nor show.
    void bufChnVolCpy(int dst, int src);
    void bufChnDelayCpy(int dst, int src);
    void bufChnFilterCpy(int dst, int src);

    // The one place the views meet liveAppVar: the chart (after its own
    // bridge and link copies, which follow rules of their own), the EQ table,
    // the crossover editor and the strip of each of `channels` are shown what
    // the image holds, where they show anything else: each view as it is
    // meant to show it (under EQ through every band bypassed), the chart as
    // drawn, its handles included.  Every road ends here with the channels
    // it changed, every reload (link-up read, recall, file load, bridge or
    // link change) with all it touched.  Nothing is sent.
    void showLive(const QVector<int> &channels);
    QVector<int> allChannels() const;
    // The views of what onEqReset(flgs) reset, once the chart has reset too.
    void showEqReset(int flgs);
    // The chart takes channel ch's bands (as shownBandOf gives them) and
    // crossovers from liveAppVar, its handles with them.  A reload hands the
    // bands over as a whole channel from the device (the chart selects its
    // last band); otherwise the chart's selected band stays.
    void showChart(int ch, bool reload = false);
    // A road's checks: the device speaks the framed protocol; ch is one of
    // the model's output channels (else "error!!!!" is logged).
    bool roadOpen() const;
    bool validChannel(int ch, const char *function) const;
    // Level, delay or one mixer volume of one channel stored, shown on its
    // strip (a mixer volume has none) and sent.
    void setLevel(int ch, quint16 levelBits);
    void setDelay(int ch, int samples);
    void setMixerVolume(int ch, int src, quint8 attenuation);
    // EQ through is on (the flag the EQ tables set in liveAppVar, which the
    // device holds): the views show every band bypassed while each band's
    // record keeps its own bypass bit, the device bypassing by its one flag.
    bool eqThrough() const;
    // Band b of channel ch as its table row and the chart are meant to show
    // it (shownBand of eqrecord.h, the rule the inputs' dialog follows too).
    EqParams shownBandOf(int ch, int b) const;

    // Ends the event loop through the installed service.
    void endEventLoop(int code);

    const WindowProfile &m_profile;
    AllChannelPanel *m_chnPanel = nullptr;
    QList<CCEqPanel *> m_eqPanels;
    QList<CCFilter *> m_filters;
    CCSceneAndMiscPanel *m_sceneMiscPanel = nullptr;
    CCTotalVolPanel *m_totalVolPanel = nullptr;
    CCEquilibrium *m_equilibrium = nullptr;
    ResponseChartPanel *m_splinePanel = nullptr;
    EditedChannelCaption *m_channelCaption = nullptr;
    // The content's control that last took the focus: the caption keeps off
    // it, also while the focus is in the window itself or elsewhere.
    QPointer<QWidget> m_captionKeepsOff;
    int m_currentCh = 0;
    BridgeFlags m_bridgeFlgs = 0;
    int m_allGainZeroMask = 0;
    QTimer *m_timer = nullptr;
    QThread *m_thread = nullptr;
    UsbThread *m_usbThread = nullptr;
    // What the worker was last handed (handOverValues).
    UsbThread::LinkValues m_givenValues;
    DSPCommunicator *m_dsp = nullptr;
    CCDeviceNotices *m_notices = nullptr;
    quint8 m_musicSrc = 0;
    bool m_linked = false;
    bool m_firstReport = false;
    QPointer<CCUsbLoading> m_loadingBox;
    int m_progress = 0;
    QString m_firmwarePath;

private:
    // Steps of one kind of transfer against that transfer's own count; a
    // step never shows 100 %, only the transfer's end does.
    struct ProgressCount
    {
        int steps = 0;
        int total = 1;
        int step();
        void restart() { steps = 0; }
    };

    // The EQ table and crossover editor of the next channel, hidden unless
    // current; every channel's exist from construction on.
    void buildChannel();
    void connectChannel(int c);
    void connectWidgets();
    void connectMusicSrcCombo();
    void connectWorker();
    template<typename Signal, typename Slot>
    void fromWorker(UsbThread *worker, Signal signal, Slot slot);
    void connectProtocol();
    void connectFrame();

    // The caption names the current channel as its strip's head shows it.
    void showEditedChannel();
    // The caption lies in the row below the EQ table, at the view's left;
    // where the view leaves too little of that row, at the view's left and
    // foot: whatever the window's size and scroll, it is in view with the
    // table, the chart above it and the crossover editor beside it.
    void placeChannelCaption();
    void uploadProgress(ProgressCount &count, bool isLast);
    // The title bar's scene, unless it shows that scene already under the
    // names it holds.
    void showPresetNumber(int scene);
    void showMusicSource(int entry);
    void reshowSourceMasks();
    void openLoadingBox();
    void closeLoadingBox();
    void onSceneFileAccepted(bool allScenes);
    void clearLinkState();
    // A scene action on the device is refused while a transfer runs, and the
    // user told so.
    bool refusedWhileTransfer(const char *who);
    void handOffToUpdatePanel();
    bool firmwareImageUsable(const QString &fileName, const char *who);
    // Stops the timer and lets the worker go (the owner never waits for it);
    // what the link carried ends with it.  A normal close (the window closed,
    // the program ending) lets the worker deliver what the user set
    // (Drain::Queued); a lost link or a device gone to its update mode takes
    // nothing more.  Safe to call again.
    void stopWorker(WorkerHost::Drain drain = WorkerHost::Drain::No);
    // A value typed into the window's focused field and not yet confirmed
    // goes its field's road now, while the worker still takes it: a close
    // delivers it with the rest.
    void commitTypedValue();
    // Hands the worker the shared values its requests use, when they changed.
    void handOverValues();
    // One tick's account of the device being held; tells the user past
    // StallNoticeMs, withdraws it once the device is free.
    void noteHeld(bool held);
    QString stallText() const;

    // The steady clock the stall is counted on (setClock), and its time at
    // the last tick that found the device free.
    QElapsedTimer m_monotonic;
    std::function<qint64()> m_clock;
    qint64 m_freeAt = 0;
    bool m_stallTold = false;
    // Withdrawn as itself: its text follows no later language switch.
    QPointer<QDialog> m_stallNotice;
    // The last open was refused because the device is held.
    bool m_openHeld = false;
    // The scene the title bar was last told (-1: to be told again, as after
    // it was given scene names or a language).
    int m_shownPreset = -1;
    ProgressCount m_readCount;
    ProgressCount m_fetchCount;
    ProgressCount m_uploadCount;
    ProgressCount m_singleCount;
    bool m_openPending = false;
    // The selector entry whose activation follows its own change and was
    // already written.
    int m_swallowActivation = -1;
    // What a delay-group member was moved past the model's limit: kept, so
    // the member's offset comes back when its leader moves back.  Valid only
    // while the member still holds `at`.
    struct DelayCarry
    {
        int at = -1;
        int carry = 0;
    };
    QVector<DelayCarry> m_delayCarry;
};
