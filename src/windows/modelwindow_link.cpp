// The window core's device link: the tick, link-up, link loss, closing, and
// the stop of the worker thread every exit path shares.

#include "logging.h"
#include "modelwindow.h"

#include "deviceinfo.h"
#include "usbthread.h"

#include <utility>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace {
// Set in the environment the restarted program inherits, so that a device
// that never identifies itself restarts the program only once.
constexpr char UnidentifiedRestart[] = "KORVEX_UNIDENTIFIED_RESTART";
} // namespace

void ModelWindow::onTimerOut()
{
    // A tick still waiting a tick period later: the worker is inside a
    // device call that does not return.
    const bool tickWaiting = m_usbThread && m_usbThread->tickWaiting();
    emit usbReadWrite();
    // One open at a time, made by the worker on its own thread: it never
    // overlaps a tick.  A failed open is tried again by a later tick.
    if (!m_linked && !m_openPending && m_thread) {
        m_openPending = true;
        emit usbOpen();
    }
    if (m_thread)
        noteHeld(m_linked ? tickWaiting : m_openHeld);
}

void ModelWindow::noteHeld(bool held)
{
    // Counted on the clock: ticks come late while the event loop is busy.
    const qint64 now = m_clock();
    if (!held) {
        m_freeAt = now;
        if (std::exchange(m_stallTold, false) && m_stallNotice)
            m_stallNotice->reject();
        return;
    }
    const qint64 heldMs = now - m_freeAt;
    if (heldMs >= StallNoticeMs && !std::exchange(m_stallTold, true)) {
        qCDebug(lcWindow) << tag("onTimerOut").constData() << "device held for" << heldMs << "ms";
        m_stallNotice = m_notices->notify(stallText());
    }
}

void ModelWindow::setClock(std::function<qint64()> msNow)
{
    m_clock = std::move(msNow);
    m_freeAt = m_clock();
}

QString ModelWindow::stallText() const
{
    return tr("设备无应答,正在重试,请稍候......");
}

void ModelWindow::onUsbInitFinish()
{
    qCDebug(lcWindow) << tag("onUsbInitFinish").constData();
    qCDebug(lcWindow) << deviceInfo;
    m_openPending = false;
    m_openHeld = false;
    if (deviceInfo.isEmpty()) {
        // Chosen by hand: the restarted program identifies the device.  Where
        // that failed as well, the window links without identification
        // instead of restarting again.
        if (qEnvironmentVariableIsEmpty(UnidentifiedRestart)) {
            qputenv(UnidentifiedRestart, "1");
            stopWorker(WorkerHost::Drain::Queued);
            endEventLoop(-1);
            return;
        }
        qCDebug(lcWindow) << tag("onUsbInitFinish").constData()
                          << "still unidentified after a restart";
    } else {
        qunsetenv(UnidentifiedRestart);
    }
    m_linked = true;
    m_firstReport = true;
    m_readCount.restart();
    emit usbLinked(true);
}

void ModelWindow::onUsbError()
{
    m_linked = false;
    emit usbLinked(false);
    closeLoadingBox();
    // Nothing ticks or reads while the selection panel runs.
    stopWorker();
    // The panel's event loop may run what closes and deletes this window.
    const QPointer<ModelWindow> self(this);
    const int rc = services().selectModel();
    qCDebug(lcWindow) << "return code:" << rc;
    services().exitEventLoop(rc != 0 ? -1 : -2);
    if (self)
        onWindowClose();
}

void ModelWindow::onWindowClose()
{
    qCDebug(lcWindow) << tag("onWindowClose").constData();
    commitTypedValue();
    stopWorker(WorkerHost::Drain::Queued);
    close();
}

void ModelWindow::closeEvent(QCloseEvent *event)
{
    commitTypedValue();
    stopWorker(WorkerHost::Drain::Queued);
    closeLoadingBox();
    CCFrameless::closeEvent(event);
}

void ModelWindow::commitTypedValue()
{
    // Every field commits what it holds as it loses the focus, which the
    // window's hiding would take only after the worker has gone.
    QWidget *field = QApplication::focusWidget();
    if (field && isAncestorOf(field))
        field->clearFocus();
}

// The values the worker's requests depend on, handed over when they changed
// (the worker reads none of the shared state itself).  They change only
// before the window opens, on a device answer and through the scene dialog,
// so the window calls this after each answer and before a scene save.
void ModelWindow::handOverValues()
{
    UsbThread *worker = m_usbThread;
    if (!worker)
        return;
    const UsbThread::LinkValues values = UsbThread::LinkValues::current();
    if (values == m_givenValues)
        return;
    m_givenValues = values;
    QMetaObject::invokeMethod(
            worker, [worker, values] { worker->setLinkValues(values); }, Qt::QueuedConnection);
}

void ModelWindow::stopWorker(WorkerHost::Drain drain)
{
    if (m_timer)
        m_timer->stop();
    if (!m_thread)
        return;
    QThread *thread = std::exchange(m_thread, nullptr);
    UsbThread *worker = std::exchange(m_usbThread, nullptr);
    m_linked = false;
    m_openPending = false;
    noteHeld(false);
    // Nothing answers a transfer of this link any more; whatever ended the
    // link tells the user, not a timeout behind the next window.
    m_dsp->linkClosed();
    WorkerHost::stop(thread, worker, drain);
}
