#include "ccdevicenotices.h"

#include "ccdelectfinishbox.h"
#include "ccnoticebox.h"
#include "ccsavefinishbox.h"
#include "dspcommunicator.h"

#include <QLabel>
#include <QMessageBox>

CCDeviceNotices::CCDeviceNotices(DSPCommunicator *communicator, QObject *parent)
    : QObject(parent)
{
    connect(communicator, &DSPCommunicator::sceneSaved, this, &CCDeviceNotices::onSceneSaved);
    connect(communicator, &DSPCommunicator::scenesDeleted, this, &CCDeviceNotices::onScenesDeleted);
    connect(communicator, &DSPCommunicator::transferFailed, this,
            &CCDeviceNotices::onTransferFailed);
    connect(communicator, &DSPCommunicator::sceneFileRejected, this,
            &CCDeviceNotices::onSceneFileRejected);
    connect(communicator, &DSPCommunicator::sceneFileAdjusted, this,
            &CCDeviceNotices::onSceneFileAdjusted);
}

CCDeviceNotices::~CCDeviceNotices()
{
    // Parentless boxes still open would outlive their window.
    for (const QPointer<QDialog> &box : qAsConst(boxes))
        delete box.data();
}

QList<QDialog *> CCDeviceNotices::openBoxes() const
{
    QList<QDialog *> open;
    for (const QPointer<QDialog> &box : boxes) {
        if (box && box->isVisible())
            open.append(box.data());
    }
    return open;
}

void CCDeviceNotices::openBox(QDialog *box)
{
    boxes.removeAll(nullptr);
    box->setAttribute(Qt::WA_DeleteOnClose);
    boxes.append(box);
    box->open();
}

void CCDeviceNotices::onSceneSaved()
{
    openBox(new CCSaveFinishBox);
}

void CCDeviceNotices::onScenesDeleted()
{
    openBox(new CCDelectFinishBox);
}

void CCDeviceNotices::onTransferFailed(const QString &message)
{
    notify(message);
}

QDialog *CCDeviceNotices::notify(const QString &message)
{
    // A box with this text still open says it already: a burst of refusals
    // (a full send ring announces each of its spells) opens no second one.
    for (const QPointer<QDialog> &box : qAsConst(boxes)) {
        const auto *notice = qobject_cast<const CCNoticeBox *>(box.data());
        if (notice && notice->isVisible() && notice->textLabel()->text() == message)
            return box.data();
    }
    auto *box = new CCNoticeBox(message);
    openBox(box);
    return box;
}

void CCDeviceNotices::onSceneFileRejected(const QString &message)
{
    openBox(new QMessageBox(QMessageBox::Warning, tr("提示"), message, QMessageBox::Ok));
}

void CCDeviceNotices::onSceneFileAdjusted(const QString &message)
{
    notify(message);
}

void CCDeviceNotices::onNoDevice()
{
    notify(tr("未连接设备,请连接DSP后再试！"));
}
