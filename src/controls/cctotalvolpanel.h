#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class CCTotalVolSlider;

// Master-volume column: title, level field, master slider and mute button.
// The level is a whole number of dB from 0 to -60 (-60 = off).  Every level the
// user sets is reported once through dBChangeForUsbTVol; levels the window
// shows from the device are not reported back.
class CCTotalVolPanel : public QWidget
{
    Q_OBJECT
public:
    explicit CCTotalVolPanel(QWidget *parent = nullptr);
    ~CCTotalVolPanel() override;

    void setTotalVolDb(int dB);
    // The level the amplifier holds, in tenths where the field shows whole
    // dB: where a step starts from.
    void setHeldLevel(double dB);
    void setMuteButtonChecked(bool checked);

    QLabel *title() const { return m_title; }
    QLineEdit *levelField() const { return m_field; }
    CCTotalVolSlider *slider() const { return m_slider; }
    QPushButton *muteButton() const { return m_mute; }

signals:
    void setMute(bool flg);
    void dBChange(int db);
    void dBChangeForUsbTVol(int dB);
    void TotalMuteForUsbTVol(bool isMute);

public slots:
    void onLeDBEdit();
    void onScaleAdjusted(double scale);
    void onMuteBtnClicked(bool flg);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showLevel(int level);
    // Moves the slider without its loop reporting the level.
    void moveSliderQuietly(int level);
    void step(bool up);
    // A level set by the user: shown, on the slider and reported.
    void take(int level);

    QLabel *m_title;
    QLineEdit *m_field;
    CCTotalVolSlider *m_slider;
    QPushButton *m_mute;
    bool m_quiet = false;
    double m_held = 0;
};
