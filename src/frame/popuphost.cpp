/*
 * An application-wide event filter catches dialogs at their Show event and ties each to the window
 * it belongs above. addHost() lists a window and creates the filter on first use. From then on
 * eventFilter() hands each dialog window to adopt(), which takes its host from hostFor() and sets
 * the transient parent and the modality. Listed windows are held as QPointer, so a destroyed one
 * reads as null.
 */
#include "popuphost.h"
#include "inputhold.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {
PopupHost *installed = nullptr;
} // namespace

PopupHost::PopupHost(QObject *parent)
    : QObject(parent)
{
}

PopupHost *PopupHost::instance()
{
    // The host is a child of qApp and dies with it; the destroyed handler then clears the pointer.
    // Before an application exists the result is null, and addHost() does nothing.
    if (!installed && qApp) {
        installed = new PopupHost(qApp);
        qApp->installEventFilter(installed);
        connect(installed, &QObject::destroyed, [] { installed = nullptr; });
    }
    return installed;
}

void PopupHost::addHost(QWidget *window)
{
    PopupHost *host = instance();
    if (!host || !window)
        return;
    host->hosts.removeAll(nullptr);
    host->hosts.append(window);
}

QWidget *PopupHost::visibleHost() const
{
    // Searched from the end: of two visible windows, the one added last wins.
    for (int i = hosts.size() - 1; i >= 0; --i) {
        QWidget *w = hosts.at(i);
        if (w && w->isVisible())
            return w;
    }
    return nullptr;
}

QWidget *PopupHost::hostFor(const QWidget *dialog)
{
    if (!installed || !dialog || dialog->parentWidget())
        return nullptr;
    QWidget *window = installed->visibleHost();
    if (!window || window == dialog)
        return nullptr;
    // A box opened from a dialog stays above that dialog.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != dialog && modal->isVisible())
        return modal;
    return window;
}

void PopupHost::adopt(QWidget *dialog)
{
    // One that holds its window itself lets the window's close through,
    // which a modality would drop.
    QWidget *host = hostFor(dialog);
    if (!host || InputHold::of(dialog))
        return;
    QWindow *own = dialog->windowHandle();
    QWindow *above = host->windowHandle();
    // windowHandle() is null until the native window exists; without both handles the modality
    // stays untouched too.
    if (!own || !above || own == above)
        return;
    own->setTransientParent(above);
    // A modality already chosen, such as the one exec() sets, is kept.
    if (dialog->windowModality() == Qt::NonModal)
        dialog->setWindowModality(Qt::WindowModal);
}

bool PopupHost::eventFilter(QObject *watched, QEvent *event)
{
    // Sent before the native window is shown, so the modality still counts.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        if (w->isWindow() && qobject_cast<QDialog *>(w))
            adopt(w);
    }
    return false;
}
