#ifndef CCPOPUPFRAMELESS_H
#define CCPOPUPFRAMELESS_H

#include <QColor>
#include <QDialog>
#include <QPoint>
#include <QString>

class CCPopupFramelessTitleBar;

// Base of every dialog and popup panel: a frameless tool window with its own
// title strip. It drags with the left button from anywhere that does not take
// the press itself, never resizes, and ignores Return/Enter so that finishing
// an edit never ends the dialog. Subclasses place their widgets below
// titleBarHeight() and end themselves with accept() or reject().
class CCPopupFrameless : public QDialog
{
    Q_OBJECT
public:
    explicit CCPopupFrameless(QWidget *parent = nullptr);
    ~CCPopupFrameless() override;

    int titleBarHeight() const;
    void setTitle(const QString &title, bool visible);
    void setTitleBkColor(const QColor &color);
    void setTitleTextColor(const QColor &color);

    CCPopupFramelessTitleBar *titleBar() const { return popupTitleBar; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void closePop();

public slots:
    void onCloseSlot();

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    CCPopupFramelessTitleBar *popupTitleBar;

private:
    QPoint dragWindowPos;
    QPoint dragPressPos;
};

#endif // CCPOPUPFRAMELESS_H
