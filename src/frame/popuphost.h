#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Keeps every dialog shown while a model window is up modal to that window
// and above it.  The dialogs are made without a parent (a parent would
// delete one that is still running when its window goes), so nothing else
// ties them to the window: a window manager may stack them behind it, and a
// box opened with open() blocks no window at all.  On its way to the screen
// each parentless dialog is therefore made transient for the window, or for
// the modal dialog above the window, and one shown without a modality
// becomes window-modal (but for one that holds the window's input itself,
// InputHold).
class PopupHost : public QObject
{
    Q_OBJECT
public:
    // Each model window registers itself; the first one installs the host.
    static void addHost(QWidget *window);
    // What `dialog` is kept above when it shows now; nullptr for none (no
    // model window is visible, or the dialog has a parent of its own).
    static QWidget *hostFor(const QWidget *dialog);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PopupHost(QObject *parent);
    static PopupHost *instance();
    QWidget *visibleHost() const;
    void adopt(QWidget *dialog);

    QList<QPointer<QWidget>> hosts;
};

