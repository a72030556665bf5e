#pragma once

#include <QWidget>

class QLineEdit;
class CCMixSliderRuler;

// Horizontal level control of the mixer dialogs: a field wide enough for
// "-60" and a handle on a scale beside it, from 0 down to -60 dB in whole
// decibels.  A disabled control shows its field, scale and handle dimmed and
// takes no focus.  Every level the user sets is reported at once through
// voldBforUsb; setDb reports nothing.
class CCMixInputVolSlider : public QWidget
{
    Q_OBJECT
public:
    explicit CCMixInputVolSlider(QWidget *parent = nullptr);
    ~CCMixInputVolSlider() override;

    void setSliderEnabled(bool on);
    bool isSliderEnabled() const { return m_enabled; }
    // Shows a stored level given as attenuation 0..60 (level = -attenuation).
    void setDb(int attenuation);

    QLineEdit *levelField() const { return m_field; }
    CCMixSliderRuler *ruler() const { return m_ruler; }

signals:
    void setDB(int db);
    void voldBforUsb(int db);

public slots:
    void onDbChange(int db);
    void leDbChange();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void step(bool up);
    // To the next Tab stop after `from` outside this control, else the window.
    void passFocusOn(QWidget *from);
    // A level set by the user: shown, on the ruler and reported.
    void take(int level);

    bool m_enabled = true;
    int m_level = 0; // the level shown and reported last
    QLineEdit *m_field;
    CCMixSliderRuler *m_ruler;
};
