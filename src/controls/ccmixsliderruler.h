#pragma once

#include <QPoint>
#include <QWidget>

class CCMixSliderHandler;

// Scale of the mixer input slider, one pixel per dB: the handle's x runs from
// -6 (0 dB) to 54 (-60 dB) and the value is the attenuation 0..60.
class CCMixSliderRuler : public QWidget
{
    Q_OBJECT
public:
    explicit CCMixSliderRuler(QWidget *parent = nullptr);
    ~CCMixSliderRuler() override;

    int value() const { return m_value; }
    QPoint origin() const { return m_origin; }
    CCMixSliderHandler *handle() const { return m_handle; }
    bool isRulerEnabled() const { return m_enabled; }
    void setRulerEnabled(bool on);

signals:
    void DbChange(int dB);

public slots:
    void onMouseMove(double distance);
    void onMouseMoveDone();
    void onSetDB(int db);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CCMixSliderHandler *m_handle;
    QPoint m_origin;
    int m_value = 0;
    bool m_enabled = true;
};
