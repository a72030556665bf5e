#include "startup.h"

#include "appfonts.h"
#include "appsettings.h"
#include "apptranslator.h"
#include "ccnoticebox.h"
#include "deviceworker.h"
#include "filedialogs.h"
#include "focusmark.h"
#include "hidbackend.h"
#include "imagerule.h"
#include "logging.h"
#include "modelselectionpanel.h"
#include "protocol.h"
#include "singlecopylock.h"
#include "updatepanel.h"
#include "wheelrule.h"
#include "windowfactory.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QThread>

namespace {
// The image check's own refusal text, so both update paths say the same.
void refuseImage()
{
    QMessageBox::warning(nullptr, QCoreApplication::translate("CCG9Config", "提示"),
                         QCoreApplication::translate("CCG9Config", "错误校验和,升级失败"),
                         QMessageBox::Ok);
}

// The program ends without an image, and only a whole one brings the
// amplifier out of update mode: the user is told before it goes.
void tellUpdateModeKept()
{
    CCNoticeBox notice(QCoreApplication::translate("StartUp",
                                                   "未选择固件文件，本软件将退出。\n"
                                                   "功放仍处于升级模式，\n"
                                                   "下次启动时请选择固件文件完成升级。"));
    notice.exec();
}

bool updateModeDevicePresent()
{
    HidBackend *hid = hidBackend();
    hid->init();
    HidHandle *probe = hid->open(Usb::VendorId, Usb::ProductUpdate);
    if (!probe)
        return false;
    // Only a probe: the update panel opens its own handle.
    hid->close(probe);
    return true;
}

} // namespace

void releaseTopLevels()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->parentWidget())
            windows.append(w);
    }
    // Closed first: a close commits what a focused field holds and delivers
    // it, as one clicked by the user does.
    for (const QPointer<QWidget> &w : qAsConst(windows)) {
        if (w)
            w->close();
    }
    for (const QPointer<QWidget> &w : qAsConst(windows))
        delete w.data();
}

QString readLanguageSetting()
{
    return AppSettings::store().value(QStringLiteral("Language"), QStringLiteral("EN")).toString();
}

QString languageFileCode(const QString &stored, bool *storeAuto)
{
    // One digit names a listed language; anything else (no setting yet
    // included) means automatic, which follows the system language.
    const bool listed = stored.size() == 1 && stored.at(0) >= QLatin1Char('1')
            && stored.at(0) <= QLatin1Char('7');
    if (storeAuto)
        *storeAuto = !listed && stored != QLatin1String("0");
    return languageCode(listed ? stored.toInt() : 0);
}

void installTranslation(QApplication &)
{
    bool storeAuto = false;
    const QString code = languageFileCode(readLanguageSetting(), &storeAuto);
    if (storeAuto)
        AppSettings::store().setValue(QStringLiteral("Language"), QStringLiteral("0"));
    if (!installLanguage(code))
        qCDebug(lcApp) << "installTranslation"
                       << "cannot load" << code;
}

void onSelectionPanelClosed(QWidget *panel)
{
    qCDebug(lcApp) << "onSelectionPanelClosed"
                   << "close";
    if (panel)
        panel->close();
    QCoreApplication::exit(StartUp::ExitSelectionClosed);
}

bool runUpdateModeStart(int pauseMs)
{
    if (!updateModeDevicePresent()) {
        qCDebug(lcApp) << "[main] open fail";
        return true;
    }
    // Until an update completes the amplifier stays in update mode, so the
    // file is asked for again; cancelling ends the program.
    for (;;) {
        const QString dir
                = AppSettings::store()
                          .value(QStringLiteral("fireWarePath"), FileDialogs::defaultFolder())
                          .toString();
        const QString fileName
                = FileDialogs::openFile(QCoreApplication::translate("StartUp", "打开升级文件"), dir,
                                        QStringLiteral("*.img"));
        const QString chosenDir = QFileInfo(fileName).path();
        if (!fileName.isEmpty() && !chosenDir.isEmpty())
            AppSettings::store().setValue(QStringLiteral("fireWarePath"), chosenDir);
        if (fileName.isEmpty()) {
            tellUpdateModeKept();
            return false;
        }
        // Nothing reaches the device before the image's checksum holds.
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly) || !imageChecksumOk(file.readAll())) {
            qCDebug(lcApp) << "runUpdateModeStart"
                           << "image refused" << fileName;
            refuseImage();
            continue;
        }
        auto *panel = new UpdatePanel(fileName, nullptr);
        panel->exec();
        const bool complete = panel->transferComplete();
        qCDebug(lcApp) << "runUpdateModeStart"
                       << "update" << (complete ? "done" : "failed");
        panel->close();
        delete panel;
        // The device restarts after a complete image; it was told otherwise.
        if (complete)
            break;
    }
    QThread::msleep(unsigned(pauseMs));
    return true;
}

namespace {
// From the single copy's lock to the end of the event loop: the code the
// program ends with.
int runUntilEnd(QApplication &app, SingleCopyLock &lock)
{
    if (!lock.tryLock()) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Warnning"),
                        QStringLiteral("The software is running!"), QMessageBox::Ok);
        box.exec();
        return 0;
    }

    installTranslation(app);

    if (!runUpdateModeStart())
        return StartUp::ExitUpdateCancelled;

    QObject context;
    auto *panel = new ModelSelectionPanel(nullptr);
    QObject::connect(panel, &ModelSelectionPanel::model, &context,
                     [panel](Select flag) { onModelSelected(flag, panel); });
    QObject::connect(panel, &CCPopupFrameless::closePop, &context,
                     [panel]() { onSelectionPanelClosed(panel); });
    panel->setModal(true);
    panel->show();

    qCDebug(lcApp) << "befor a.exec";
    const int code = app.exec();
    qCDebug(lcApp) << "after a.exec" << code;

    releaseTopLevels();
    return code;
}
} // namespace

int runKorvex(QApplication &app, const QString &restartProgram)
{
    installAppFonts(app);
    FocusMark::follow();
    WheelRule::follow();

    SingleCopyLock lock;
    const int code = runUntilEnd(app, lock);
    // The workers let go (the windows', or a failed update's) deliver what
    // they still hold, and one may be inside a device call: each gets a
    // bounded time before anything it uses goes, and before a restarted copy
    // looks for the device.
    WorkerHost::finish(WorkerHost::ExitWaitMs);
    if (code == StartUp::ExitRestart) {
        // The new copy must find the lock free, so it goes before the start.
        lock.unlock();
        if (!QProcess::startDetached(restartProgram, QStringList()))
            qCDebug(lcApp) << "runKorvex"
                           << "restart failed" << restartProgram;
    }
    return code;
}
