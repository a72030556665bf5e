#pragma once

#include <QPixmap>
#include <QPoint>
#include <QWidget>

struct VolSliderProfile;

// The square handle shared by the vertical level sliders.  It reports drag
// distances measured from the press point; its ruler turns them into scales.
class CCVolSliderHandlerBase : public QWidget
{
    Q_OBJECT
public:
    ~CCVolSliderHandlerBase() override;

    bool isPressed() const { return m_pressed; }

signals:
    void mouseMoveSig(int distanceY);
    void mouseMoveDoneSig();

protected:
    CCVolSliderHandlerBase(const VolSliderProfile &profile, QWidget *parent);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    const VolSliderProfile &m_profile;
    QPixmap m_released;
    QPixmap m_pressedImage;
    QPoint m_pressPos;
    bool m_pressed = false;
};
