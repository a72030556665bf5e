#ifndef MODALDRIVER_H
#define MODALDRIVER_H

#include <functional>
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// Modal dialogs block in exec(), so a test schedules what to do with the next
// one before it triggers it: the action runs as soon as a modal widget of type
// T is on top. Schedule the next action inside an action before the click that
// opens the next dialog.
template<typename T> void whenModal(std::function<void(T *)> action)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action]() {
        T *w = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!w || !w->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(w);
    });
    timer->start();
}

// Answers the next toolkit message box with `button` and hands back its text.
inline void answerMessageBox(QMessageBox::StandardButton button, QString *text = nullptr)
{
    whenModal<QMessageBox>([button, text](QMessageBox *box) {
        if (text)
            *text = box->text();
        box->button(button)->click();
    });
}

// Picks `path` in the next file dialog (empty: cancels it) and hands back the
// directory it opened in.
inline void answerFileDialog(const QString &path, QString *startDir = nullptr)
{
    whenModal<QFileDialog>([path, startDir](QFileDialog *fd) {
        if (startDir)
            *startDir = fd->directory().absolutePath();
        if (path.isEmpty()) {
            fd->reject();
            return;
        }
        fd->selectFile(path);
        // accept() is protected in QFileDialog; the slot call reaches its override.
        QMetaObject::invokeMethod(fd, "accept", Qt::DirectConnection);
    });
}

#endif // MODALDRIVER_H
