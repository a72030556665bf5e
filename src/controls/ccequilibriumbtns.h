#pragma once

#include <QWidget>

class QPushButton;

// Column of the three EQ mode buttons: graphic/parametric switch, EQ reset
// (asks for the current or all channels) and the whole-EQ through switch.
// The toggles show their state by their text.
class CCEquilibriumBtns : public QWidget
{
    Q_OBJECT
public:
    explicit CCEquilibriumBtns(QWidget *parent = nullptr);
    ~CCEquilibriumBtns() override;

    bool isGraphicMode() const { return m_graphic; }
    bool isThroughOn() const { return m_through; }

    QPushButton *paramButton;
    QPushButton *resetButton;
    QPushButton *throughButton;

signals:
    void resetChnEq(int flgs);
    void saveRestoreAllGain(bool flg);
    void graphOrParamEq(bool flg);

public slots:
    void onBtnEqReset();
    void onBtnEqThrough();
    void onBtnEqParam();
    // The through toggle set to on or off, without a signal.
    void onEqThroughFromEnv(bool on);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void retranslate();

    bool m_graphic = false;
    bool m_through = false;
};
