#ifndef CCPOPUPFRAMELESS_H
#define CCPOPUPFRAMELESS_H

#include <QColor>
#include <QDialog>
#include <QPoint>
#include <QString>

class CCPopupFramelessTitleBar;
class ContentScroller;

// Base of every dialog and popup panel: a frameless tool window with its own
// title strip. It drags with the left button from anywhere that does not take
// the press itself and never resizes. Return and keypad Enter press the
// focused push button, as Space does; nothing else takes them, so finishing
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
    // A popup larger than its screen's available area opens bounded by it,
    // its content scrolling below the title strip (null for one that fits).
    ContentScroller *contentScroller() const { return m_scroller; }
    void setVisible(bool visible) override;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void closePop();

public slots:
    void onCloseSlot();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    CCPopupFramelessTitleBar *popupTitleBar;

private:
    // Bounds the popup by its room; a popup larger than its room keeps
    // `natural` as its content's size, and the content scrolls.
    void fitScreen(const QSize &natural);

    QPoint dragWindowPos;
    QPoint dragPressPos;
    ContentScroller *m_scroller = nullptr;
};

#endif // CCPOPUPFRAMELESS_H
