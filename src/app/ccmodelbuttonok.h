#pragma once

#include <QColor>
#include <QWidget>

// The OK button of the selection panel: announces on the release of a left
// click, drawn full-size while pressed.
class CCModelButtonOK : public QWidget
{
    Q_OBJECT
public:
    explicit CCModelButtonOK(QWidget *parent = nullptr);

    bool isPressed() const { return pressed; }

signals:
    void checkChange(bool checked);

protected:
    void setFaceColour(const QColor &colour) { face = colour; }
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QColor face = QColor("#FF5A00");
    bool checked = false;
    bool pressed = false;
};
