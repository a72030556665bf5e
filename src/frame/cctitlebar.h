#ifndef CCTITLEBAR_H
#define CCTITLEBAR_H

#include "devicegate.h"

#include <optional>
#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class CCButton;
class CCG9Config;
class CCPopScene;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The 40 px bar across the top of every model window. It opens the settings
// and scene dialogs, relays their requests as its own signals, and keeps the
// device state those dialogs show, since they are created anew on each
// opening.
class CCTitleBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int BarHeight = 40;
    static constexpr int SceneNameCount = 7;

    explicit CCTitleBar(QWidget *parent = nullptr);

    // Replaced whole by setMusicSrcList: connect to it only after that.
    QComboBox *musicSrcCombo = nullptr;

    void setMusicSrcList(const QStringList &names);
    void setMusicSrcNames(const QStringList &names);
    // False (and nothing selected) for an index with no item.
    bool setMusicSrc(int index);
    void setHLMix(int value);
    void setMuteTime(int seconds);
    void setPowerSave(int word);
    void setHLThresDb(int db);
    void setAuxThresDb(int db);
    void setOptThresDb(int db);
    void setPresetNumber(int scene);
    void setSceneName(int index, const QString &name);

    QWidget *closeControl() const;
    // The four window buttons: the bar yields all else to them.
    QSize minimumSizeHint() const override;

    // Whether a device action may start: only while an amplifier is
    // attached, as the bar shows it.  Without one the user is told so
    // (deviceActionRefused) and nothing is changed or sent.
    bool admitsDeviceAction();
    // Asked after the link by the scene dialog's device actions: the owner
    // refuses one while a transfer runs, and says so.
    void setTransferGate(const DeviceGate &gate) { transferGate = gate; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void setPresetPwd(int id, int enable, QString pwd);
    void readPresetPwd(int id);
    void closeSignal();
    void minimiumSignal();
    void maximiumSignal();
    void resetDSP();
    void powerAndMute(QByteArray data);
    void mixDb(int db);
    void updateFire(QString fileName);
    void loadSingleSceneOnDsp(int scene);
    void saveSingleScenToDsp(int scene);
    void setSingleScenName(QByteArray name, int scene);
    void deleteSingleSceneOnDsp(int scene);
    void saveMultiSceneToPc(QString filename);
    void loadMultiSceneInPc(QString filename);
    void saveSingleSceneToPc(QString filename);
    void loadSingleSceneInPc(QString filename);
    void saveMultiSceneToPcFrames(int num);
    void loadMultiSceneInPcFrames(int num);
    void sceneTransferStopped();
    void sceneDeleteFinish();
    void saveSingleSceneInPcFinish();
    void HLThresDb(int db);
    void AuxThresDb(int db);
    void OptThresDb(int db);
    // From the frame: the device acknowledged a factory reset.
    void factoryResetDone();
    // A device action was asked with no amplifier attached.
    void deviceActionRefused();

public slots:
    void onCloseBtnClick();
    void onMaxBtnClick();
    void onMinBtnClick();
    void onConfig();
    void onBtnScene();
    void onMusicSrcChange(int index);
    void onHLMixChange(int state);
    void setModelText(const QString &str);
    void onUsbLinked(bool flg);
    void onSetSceneName(int sn, const QString &str);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildMusicSrcCombo(const QStringList &names);
    // The settings dialog shows the device's values as the bar holds them.
    void fillSettings(CCG9Config *dlg) const;
    // Known from the first heartbeat after the link came up until it goes.
    bool deviceSettingsKnown() const { return linked && muteTime && powerSave; }
    // The open settings dialog takes the device's auto-mute and power-save,
    // and unlocks them, once they are known; it locks them when they are not.
    void followDeviceSettings();
    void fitTexts();
    void retranslate();
    void layoutChildren();
    void layoutRow(int limit);
    void setPresetText(const QString &text);
    void showPreset(const QString &text, int pixelSize);
    void followMusicSrc(int index);

    CCButton *closeButton;
    CCButton *maxButton;
    CCButton *minButton;
    CCButton *settingsButton;
    QLabel *logoLabel;
    QLabel *modelLabel;
    QLabel *linkIcon;
    QLabel *linkText;
    QLabel *sourceLabel;
    QCheckBox *hlMixCheck;
    QLabel *presetLabel;
    QPushButton *sceneButton;
    // The preset label's whole text; a narrow bar shows it shortened.
    QString presetText;
    int presetPixelSize = 14;

    bool linked = false;
    // As the device's last heartbeat told them, or as the dialog last sent
    // them; unknown from each change of the link until the next heartbeat.
    std::optional<int> muteTime;
    std::optional<int> powerSave;
    int mixLevel = 0;
    bool mixIn = false;
    QString sceneNameTexts[SceneNameCount];
    // The scene dialog while it runs: it shows each name as it changes.
    QPointer<CCPopScene> sceneDialog;
    QPointer<CCG9Config> settingsDialog;
    DeviceGate transferGate;
    QStringList musicSrcNames;
    int hlThresDb = 60;
    int auxThresDb = 60;
    int optThresDb = 60;
};

#endif // CCTITLEBAR_H
