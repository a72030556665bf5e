#pragma once

#include <QPoint>
#include <QWidget>

class CCMixSliderHandler;

// Scale of the mixer input slider: the handle runs from x 0 (0 dB) to the
// ruler's right end (-60 dB), whole inside the ruler, and the value is the
// attenuation 0..60.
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
    // How far the handle travels from 0 dB to -60 dB.
    int travel() const;
    // The handle's x at attenuation `value`.
    int handleX(int value) const;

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
