#pragma once

#include "delayunit.h"

#include <QColor>
#include <QWidget>

// Small button beside a delay field: shows the delay unit, advances it on
// every press (ms, cm, inch) and takes the colour of the channel's delay group.
// Tab reaches it and Space presses it.
class CCDelayUnitBtn : public QWidget
{
    Q_OBJECT
public:
    explicit CCDelayUnitBtn(QWidget *parent = nullptr);
    ~CCDelayUnitBtn() override;

    DelayUnit unit() const { return m_unit; }
    QColor color() const { return m_color; }
    void setColor(QColor color);

    // The narrowest width at which every unit's full text fits at its size.
    static int fittingWidth();

signals:
    void unitChange(int u);

public slots:
    void onUnitChange(int u);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void advance();
    QRect box() const;
    int textRoom() const;

    DelayUnit m_unit = DelayMs;
    QColor m_color{0x99, 0x99, 0x99};
};
