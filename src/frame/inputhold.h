#ifndef INPUTHOLD_H
#define INPUTHOLD_H

#include <QList>
#include <QObject>
#include <QPointer>

class QEvent;
class QWidget;

// Keeps a window's controls from the user while a box stands over it, as a
// modal box would, but for one control (the title bar's close) and the window
// system's close.  The toolkit drops every event, a close included, to a
// window a modal box blocks, so a box that holds its window this way is
// shown without a modality.  The dialogs the window had open when the box
// came are held with it, as a modal box shown after them would hold them.
// The hold lasts while the box is visible and goes with the box.
class InputHold : public QObject
{
    Q_OBJECT
public:
    InputHold(QWidget *box, QWidget *window, QWidget *open);
    ~InputHold() override;

    // The hold `box` keeps over its window, or nullptr.
    static InputHold *of(const QWidget *box);
    // Whether `w` is the held window or one of the dialogs held with it.
    bool holds(const QWidget *w) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *target(QObject *watched, QEvent *event) const;

    QWidget *m_box;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_open;
    QList<QPointer<QWidget>> m_dialogs;
};

#endif // INPUTHOLD_H
