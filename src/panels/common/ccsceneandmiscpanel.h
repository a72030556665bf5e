#pragma once

#include "groupsrecord.h"

#include <array>
#include <QString>
#include <QVector>
#include <QWidget>

class QPushButton;

// The button row of every model window: input settings, input volumes,
// subwoofer channels, delay calculator and delay groups.  It keeps the
// window-side GroupsRecord, the delay unit, the bridges and the music
// source, opens the running model's dialogs (selectedModel, read at every
// click; R3Lite has none, so its four dialog buttons are disabled from the
// start) and turns their results into its own signals.  It never talks to
// the device itself.
class CCSceneAndMiscPanel : public QWidget
{
    Q_OBJECT
public:
    explicit CCSceneAndMiscPanel(QWidget *parent = nullptr);
    ~CCSceneAndMiscPanel() override;

    const GroupsRecord &groups() const { return m_groups; }
    int unit() const { return m_unit; }
    int musicSource() const { return m_musicSrc; }
    QString sceneName(int sn) const;

    QPushButton *inputViewButton() const { return m_inputView; }
    QPushButton *mixVolButton() const { return m_mixVol; }
    QPushButton *bassButton() const { return m_bass; }
    QPushButton *delayCalButton() const { return m_delayCal; }
    QPushButton *delayGroupButton() const { return m_delayGroup; }

signals:
    // After an accepted subwoofer or delay-group dialog: the whole record, a copy.
    void groupsChange(const GroupsRecord &groups);
    // Each result of the delay calculator: the unit and one delay per output
    // channel in samples, 0 after the model's channels.
    void delayCalResults(int u, int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8,
                         int d9, int d10, int d11, int d12, int d13, int d14, int d15, int d16);
    // Each change in the input-volume dialog: 0-based output channel, mixer
    // input (0-based), level in dB (-60..0).
    void inputVolForUsb(int ch, int src, int db);
    void showInputDetail();

public slots:
    void onBtnInputView();
    void onBtnMixVol();
    void onBtnBass();
    void onBtnDelayCal();
    void onBtnDelayGroup();
    // A record from the device or a scene in its 34-byte form; stored only.
    void onEnvBassDelayGroup(const QByteArray &groups);
    void onSetSceneName(int sn, const QString &str);
    void onUnitChange(int u);
    void onMusicSrcChange(int index);
    // The bridged pairs (BridgeFlags), for the delay calculator.
    void onBridgeChange(int bridges);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    static constexpr int SceneCount = 7;

    void retranslate();
    void relayDelays(int u, const QVector<int> &delays);

    QPushButton *m_mixVol;
    QPushButton *m_inputView;
    QPushButton *m_bass;
    QPushButton *m_delayCal;
    QPushButton *m_delayGroup;
    GroupsRecord m_groups;
    std::array<QString, SceneCount> m_sceneNames;
    int m_unit = 0;
    int m_musicSrc = 0;
    int m_bridges = 0;
};
