/*
 * Queues the action on a zero timer so that it runs inside exec()'s event loop, then queues a
 * second one that ends a dialog still visible.
 */
#include "modalrun.h"

#include <QDialog>
#include <QTimer>

int runModal(QDialog &d, const std::function<void()> &action)
{
    QTimer::singleShot(0, &d, [&d, action] {
        action();
        QTimer::singleShot(0, &d, [&d] {
            if (d.isVisible())
                d.done(StillOpen);
        });
    });
    return d.exec();
}
