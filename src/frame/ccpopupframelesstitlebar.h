#ifndef CCPOPUPFRAMELESSTITLEBAR_H
#define CCPOPUPFRAMELESSTITLEBAR_H

#include <QColor>
#include <QString>
#include <QWidget>

class QPushButton;

// The thin strip at the top of every popup: optional title on the left, close
// button in the top right corner. It does not take mouse presses, so a press
// on it reaches the dialog and starts a drag there.
class CCPopupFramelessTitleBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int BarHeight = 30;

    explicit CCPopupFramelessTitleBar(QWidget *parent = nullptr);

    void setTitle(const QString &title, bool visible);
    void setTitleBkColor(const QColor &color);
    void setTitleTextColor(const QColor &color);

    QString title() const { return m_title; }
    bool titleVisible() const { return m_titleVisible; }
    QColor titleBkColor() const { return m_titleBkColor; }
    QColor titleTextColor() const { return m_titleTextColor; }
    QPushButton *closeButton() const { return m_closeButton; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void closeSignal();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPushButton *m_closeButton;
    QColor m_titleBkColor{0, 0, 0};
    QColor m_titleTextColor{0, 0, 0};
    QString m_title;
    bool m_titleVisible = false;
};

#endif // CCPOPUPFRAMELESSTITLEBAR_H
