#pragma once

#include <QWidget>

class CCEquilibriumBtns;

// EQ mode strip beside the equaliser: relays the choices of its button column
// (graphic/parametric, reset, through) to the model window.
class CCEquilibrium : public QWidget
{
    Q_OBJECT
public:
    explicit CCEquilibrium(QWidget *parent = nullptr);
    ~CCEquilibrium() override;

    CCEquilibriumBtns *buttons;

signals:
    void resetChnEq(int flgs);
    // Whether the device runs the EQ through: the toggle shows it, silently.
    void eqThroughFromEnv(bool on);
    void saveRestoreAllGain(bool flg);
    void graphOrParamEq(bool flg);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
