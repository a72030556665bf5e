/*
 * Turns the communicator's signals into boxes that openBox() shows and records in a list of
 * guarded pointers, which become null when their box is deleted. Notices are told apart by their
 * text: notify() looks for an open one before it makes another, and the two finish boxes first
 * close the silence notice of their action.
 */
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
        // A closed box is deleted a little later, so an entry may be hidden as well as null.
        if (box && box->isVisible())
            open.append(box.data());
    }
    return open;
}

void CCDeviceNotices::openBox(QDialog *box)
{
    // Drops the entries of deleted boxes, or the list would grow with every box shown.
    boxes.removeAll(nullptr);
    box->setAttribute(Qt::WA_DeleteOnClose);
    boxes.append(box);
    box->open();
}

CCNoticeBox *CCDeviceNotices::openNotice(const QString &message) const
{
    for (const QPointer<QDialog> &box : boxes) {
        // The cast gives null for a deleted box and for one of another kind, such as the message
        // box of a rejected file.
        auto *notice = qobject_cast<CCNoticeBox *>(box.data());
        if (notice && notice->isVisible() && notice->textLabel()->text() == message)
            return notice;
    }
    return nullptr;
}

void CCDeviceNotices::withdraw(const QString &message)
{
    if (CCNoticeBox *notice = openNotice(message))
        notice->close();
}

void CCDeviceNotices::onSceneSaved()
{
    withdraw(DSPCommunicator::sceneSilenceMessage(false));
    openBox(new CCSaveFinishBox);
}

void CCDeviceNotices::onScenesDeleted()
{
    withdraw(DSPCommunicator::sceneSilenceMessage(true));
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
    if (CCNoticeBox *open = openNotice(message))
        return open;
    auto *box = new CCNoticeBox(message);
    openBox(box);
    // The box deletes itself when closed, so a caller that keeps this pointer must guard it, for
    // instance with a QPointer.
    return box;
}

void CCDeviceNotices::onSceneFileRejected(const QString &message)
{
    // Opened without a search for an equal text: two refusals show two boxes.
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
