#ifndef CCUSBLOADING_H
#define CCUSBLOADING_H

#include <QDialog>
#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;

// Modal wait box for the initial device load and the firmware transfer. It
// accepts itself once the reported progress reaches the end of its bar.  Its
// Cancel takes Return and keypad Enter while it has the focus, as every
// popup's buttons do (ButtonKeys).
class CCUsbLoading : public QDialog
{
    Q_OBJECT
public:
    static constexpr int Done = 99;

    explicit CCUsbLoading(QWidget *parent = nullptr);

    void setProgress(int value);
    // Shows the box above `window`, whose controls and open dialogs take no
    // input while it is up but for `open` and the window system's close (see
    // InputHold).
    void showOver(QWidget *window, QWidget *open);

    QProgressBar *progressBar() const { return m_bar; }
    QPushButton *cancelButton() const { return m_cancel; }
    QLabel *firstLine() const { return m_line1; }
    QLabel *secondLine() const { return m_line2; }

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void onProgress(int value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void placeChildren();
    void standAbove();

    QLabel *m_line1;
    QLabel *m_line2;
    QProgressBar *m_bar;
    QPushButton *m_cancel;
    QPointer<QWidget> m_window;
    // What the box's native window stands above: the window, or its topmost
    // held modal dialog.
    QPointer<QWidget> m_above;
};

#endif // CCUSBLOADING_H
