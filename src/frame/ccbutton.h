#ifndef CCBUTTON_H
#define CCBUTTON_H

#include <QColor>
#include <QPixmap>
#include <QWidget>

// Image button of the main title bar. It reacts on press, not on release, and
// every left press toggles its checked look (the maximise button shows the
// restore image that way).  Tab reaches it and Space presses it.
class CCButton : public QWidget
{
    Q_OBJECT
public:
    explicit CCButton(QWidget *parent = nullptr);

    QPixmap normalPixmap;
    QPixmap hoverPixmap;
    QPixmap checkedPixmap;
    QPixmap checkedHoverPixmap;
    QColor hoverColor;

    bool isChecked() const { return checked; }

signals:
    void mouseClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void press();

    bool hovered = false;
    bool checked = false;
};

#endif // CCBUTTON_H
