#pragma once

#include <QWidget>

class QRadioButton;

// Round switch at the end of an EQ band row: a click toggles the band's
// bypass; its colour shows bypassed (white), at 0 dB (dark grey) or active
// (orange).  Values from the band row change the look but report nothing.
class CCEQGainShootThrough : public QWidget
{
    Q_OBJECT
public:
    explicit CCEQGainShootThrough(QWidget *parent = nullptr);
    ~CCEQGainShootThrough() override;

    // The switch's looks, one style sheet that a parent of many switches can
    // hold for all of them (PopupStyle::shareSheet).
    static const QString &sheet();

    bool isBypassed() const { return bypass; }
    bool isZeroGain() const { return isZero; }
    QRadioButton *radioButton() const { return radio; }

signals:
    void eqGainReset(bool);
    void eqBypass(bool);

public slots:
    void setCheckStatus(bool newStatus);
    void setIsZero(bool isZero);
    void onBtnClicked();
    void onEqReset();
    void onScaleChange(double scale);
    void onGainChange(double gain);
    void onBypassChange(bool flg);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refreshStyle();

    bool bypass = false;
    bool isZero = true;
    QRadioButton *radio;
};
