/*
 * A widget that reports drags and leaves its own position to the receiver of its signals. Press,
 * move and release form one drag; while disabled it ignores all three and paints a second image.
 */
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QWidget>

// Handle of the mixer input slider; reports horizontal drag distances
// measured from the press point.
class CCMixSliderHandler : public QWidget
{
    Q_OBJECT
public:
    explicit CCMixSliderHandler(QWidget *parent = nullptr);
    ~CCMixSliderHandler() override;

    bool isHandleEnabled() const { return m_enabled; }
    void setHandleEnabled(bool on);

signals:
    void mouseMoveSignal(double distance);
    void mouseMoveDone();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_image;
    QPixmap m_disabledImage;
    // In global coordinates; set by each accepted left press.
    QPoint m_pressPos;
    bool m_pressed = false;
    bool m_enabled = true;
};
