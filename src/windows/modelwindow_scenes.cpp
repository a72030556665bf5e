// The window core's scene requests (device scenes and scene files), the
// firmware hand-off to the update panel and the input settings.

#include "logging.h"
#include "modelwindow.h"

#include "appvar.h"
#include "ccdevicenotices.h"
#include "ccg9config.h"
#include "deviceinfo.h"
#include "dspcommunicator.h"
#include "highinputpanel.h"
#include "imagerule.h"
#include "scenefile.h"
#include "usbthread.h"

#include <memory>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

void ModelWindow::clearLinkState()
{
    // What ties channels together goes before another state comes in:
    // link groups, bridges (shown; m_bridgeFlgs follows the refresh), the
    // groups on the device, and every editor mirror.
    emitChnLinkFromEnv(-1, LinkMasks());
    emit bridgeSignalFromEnv(0);
    groupsCopy = GroupsRecord();
    emit groupsChangeFromEnv(groupsCopy.toDeviceBytes());
    cutMirrors();
}

bool ModelWindow::refusedWhileTransfer(const char *who)
{
    if (!m_dsp->isTransferRunning())
        return false;
    qCDebug(lcWindow) << tag(who).constData() << "refused: a transfer is running";
    m_notices->onTransferFailed(tr("数据传输进行中,请稍后再试！"));
    return true;
}

void ModelWindow::onLoadSingleSceneOnDsp(int scene)
{
    qCDebug(lcWindow) << tag("onLoadSingleSceneOnDsp").constData() << scene;
    // The dispatcher drops the recall's answer while another transfer runs:
    // the device would run the recalled scene with nothing read back, and an
    // upload would end as a mix of both.  Refused before anything changes.
    if (refusedWhileTransfer("onLoadSingleSceneOnDsp"))
        return;
    clearLinkState();
    m_readCount.restart();
    // The device's answer starts a read of its state, which closes the box;
    // a device that falls silent on the way ends it with the failure notice.
    if (!m_dsp->expectSceneRecall(scene))
        return;
    emit loadSingleSceneOnDsp(scene);
    openLoadingBox();
}

void ModelWindow::onLoadSingleSceneInPc(QString filename)
{
    qCDebug(lcWindow) << tag("onLoadSingleSceneInPc").constData() << filename;
    // The file's checks come first: a refused file clears nothing
    // (onSceneFileAccepted clears once it is taken).
    if (!m_dsp->loadSinglePrefFromFile(filename)) {
        emit sceneTransferStopped();
        return;
    }
    reloadControls();
    qCDebug(lcWindow) << tag("onLoadSingleSceneInPc").constData() << "onSceneDataReload";
}

void ModelWindow::onSceneFileAccepted(bool allScenes)
{
    if (allScenes) {
        m_uploadCount.restart();
        return;
    }
    clearLinkState();
    m_singleCount.restart();
    m_progress = 0;
}

void ModelWindow::onSaveMultiSceneToPc(QString filename)
{
    qCDebug(lcWindow) << tag("onSaveMultiSceneToPc").constData() << filename;
    m_progress = 0;
    m_fetchCount.restart();
    // Another transfer holds the link: the save is refused, and said to be.
    if (refusedWhileTransfer("onSaveMultiSceneToPc") || !m_dsp->dsp_fetch_prefs(filename))
        emit sceneTransferStopped();
}

void ModelWindow::onLoadMultiSceneInPc(QString filename)
{
    qCDebug(lcWindow) << tag("onLoadMultiSceneInPc").constData() << filename;
    if (m_dsp->loadPrefsFromFile(filename))
        m_progress = 0;
    else
        emit sceneTransferStopped();
}

void ModelWindow::onSaveSingleSceneToPc(QString filename)
{
    qCDebug(lcWindow) << tag("onSaveSingleSceneToPc").constData() << filename;
    // Told in the tool's own notice, as the device's saves are.
    if (saveSingleSceneFile(filename, liveAppVar))
        m_notices->notify(tr("保存成功！"));
    else
        m_notices->onTransferFailed(tr("场景文件保存失败！"));
}

// ---------------------------------------------------------------- firmware

bool ModelWindow::firmwareImageUsable(const QString &fileName, const char *who)
{
    const ImageCheck check = checkFirmwareImage(selectedModel, deviceInfo, fileName);
    if (check == ImageCheck::Accepted)
        return true;
    qCDebug(lcWindow) << tag(who).constData() << "image refused:" << int(check) << fileName;
    QString message = CCG9Config::imageCheckMessage(check);
    if (message.isEmpty())
        message = tr("无法读取固件文件,升级失败");
    QMessageBox::warning(nullptr, tr("提示"), message, QMessageBox::Ok);
    return false;
}

void ModelWindow::onUpdateFire(QString fileName)
{
    qCDebug(lcWindow) << tag("onUpdateFire").constData() << fileName;
    // Nothing asks the device to take an image that would not be sent.
    if (!firmwareImageUsable(fileName, "onUpdateFire"))
        return;
    m_firmwarePath = fileName;
    emit updateFireForUsb(fileName);
}

void ModelWindow::onUpdateFire_14Cmd()
{
    // The device has taken the request and leaves for its boot loader: the
    // link ends now, so that nothing reads the vanished device, and takes
    // its absence for a lost link, while the hand-off waits.
    stopWorker();
    emit usbLinked(false);
    if (m_profile.updateHandOffDelayMs > 0)
        QTimer::singleShot(m_profile.updateHandOffDelayMs, this,
                           &ModelWindow::handOffToUpdatePanel);
    else
        handOffToUpdatePanel();
}

void ModelWindow::handOffToUpdatePanel()
{
    qCDebug(lcWindow) << tag("onUpdateFire_14Cmd").constData();
    // The image is checked again: it may have changed since it was chosen.
    // A refused one leaves the window open without a link.
    if (!firmwareImageUsable(m_firmwarePath, "onUpdateFire_14Cmd"))
        return;
    QFile file(m_firmwarePath);
    qCDebug(lcWindow) << tag("onUpdateFire_14Cmd").constData() << "size:" << file.size();
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        quint8 sum = 0;
        for (int i = 0; i + 1 < bytes.size(); ++i)
            sum = quint8(sum + quint8(bytes.at(i)));
        qCDebug(lcWindow) << "sum:" << Qt::hex << sum;
    }
    services().updateFirmware(m_firmwarePath);
    endEventLoop(-1);
    onWindowClose();
}

void ModelWindow::onShowInputDetail()
{
    const std::unique_ptr<HighInputPanel> panel(
            new HighInputPanel(m_dsp, m_profile.inputs, nullptr));
    connect(this, &ModelWindow::inputsFromEnv, panel.get(), &HighInputPanel::loadEq);
    panel->exec();
}
