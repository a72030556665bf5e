#ifndef CCG9CONFIG_H
#define CCG9CONFIG_H

#include "ccpopupframeless.h"
#include "devicegate.h"
#include "imagerule.h"
#include "numberformat.h"

#include <QPointer>

#include <QByteArray>
#include <QString>

class CCFactoryGoingBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The device settings dialog. It never talks to the device: every change is
// announced at once by a signal that the title bar relays. Until the device's
// auto-mute and power-save are known they are locked; mix level,
// thresholds, language and about work either way.  Whether the factory reset
// and the firmware update reach a device is the gate's to decide.
class CCG9Config : public CCPopupFrameless
{
    Q_OBJECT
public:
    CCG9Config(QWidget *parent, bool deviceSettingsKnown);
    ~CCG9Config() override;

    // What the user is told of a refused firmware image; empty for an
    // accepted or unreadable one.
    static QString imageCheckMessage(ImageCheck check);

    // Filling by the opener, before it connects the signals.
    void setMuteTime(int seconds);
    void setPowerSave(int word);
    void setMixDb(int level);
    void setHLThresDb(int db);
    void setAuxThresDb(int db);
    void setOptThresDb(int db);
    // Asked before the factory reset and the firmware update, and again as
    // either is sent; a refused one asks nothing and opens nothing.
    void setDeviceGate(const DeviceGate &gate) { m_gate = gate; }
    // The device's auto-mute and power-save became known (filled just
    // before) or unknown while the dialog is open: they take an entry
    // exactly while known.
    void setDeviceSettingsKnown(bool known);
    bool deviceSettingsKnown() const { return known; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void resetDSP();
    // A PowerMuteRecord, three bytes.
    void powerAndMute(QByteArray data);
    void mixDb(int db);
    void updateFire(QString filename);
    void HLThresDb(int db);
    void AuxThresDb(int db);
    void OptThresDb(int db);

public slots:
    void onBtnDefault();
    // The device acknowledged the factory reset: the waiting box closes.
    void onFactoryResetDone();
    void onLang(int lang);
    void onMuteTime(int time);
    void onPowerTime();
    void onPowerSW(bool flg);
    void onMixDbEditFinish();
    void onUpdateFireWare();
    void onHLThresDbEditFinish();
    void onAuxThresDbEditFinish();
    void onOptThresDbEditFinish();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QPointer<CCFactoryGoingBox> resetBox;
    DeviceGate m_gate;
    enum DbField { MixField, HLField, AuxField, OptField, DbFieldCount };

    void retranslate();
    void onAbout();
    void emitRecord();
    QLabel *makeLabel(const char *name);
    QLineEdit *makeEdit(const char *name, const QString &text, const NumericField::Format &format);

    void finishDbField(DbField field);
    void stepDbField(DbField field, int delta);
    void applyDbValue(DbField field, bool ok, int value);
    // Shows a value the field holds now.
    void showDbValue(DbField field, int value);
    int dbFieldOf(QObject *watched) const;
    bool filterPowerEdit(QEvent *event);
    void stepPowerTime(int delta);
    void applyPowerTime(int seconds);
    void followPowerSwitch();

    bool known;
    quint8 muteTime = 0;
    quint16 powerTime = 30;
    bool powerOn = false;

    QLabel *mixLabel;
    QLineEdit *mixEdit;
    QLabel *langLabel;
    QComboBox *langCombo;
    QLabel *muteLabel;
    QComboBox *muteCombo;
    QLabel *powerLabel;
    QLineEdit *powerEdit;
    QCheckBox *powerCheck;
    QLabel *hlLabel;
    QLineEdit *hlEdit;
    QLabel *auxLabel;
    QLineEdit *auxEdit;
    QLabel *optLabel;
    QLineEdit *optEdit;
    QPushButton *fireButton;
    QPushButton *defaultButton;
    QPushButton *aboutButton;
    QLineEdit *dbEdits[DbFieldCount];
    // What each dB field holds: the value the opener or the user set last.
    int dbHeld[DbFieldCount] = {0, -60, -60, -60};
};

#endif // CCG9CONFIG_H
