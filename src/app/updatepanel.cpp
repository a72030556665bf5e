#include "updatepanel.h"

#include "ccupdatemodelbutton.h"
#include "ccupdatemodelbuttonok.h"
#include "ccusbloading.h"
#include "logging.h"
#include "report.h"
#include "usbthreadupdate.h"

#include <utility>
#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QThread>
#include <QTimer>

namespace {
constexpr quint8 DataBlockCommand = 0xFD;
constexpr quint8 EndCommand = 0xFE;
constexpr quint8 FinalCommand = 0xFF;
constexpr quint8 BlockRequest = 0xFF;

// Grid cells filled row by row; R3Lite takes the cell left free in the last row.
const Select GridOrder[]
        = {Model::R3,    Model::R3Plus, Model::G9, Model::F5,  Model::QLX71, Model::ORBI59,
           Model::G9Ace, Model::W47,    Model::V7, Model::J35, Model::H2,    Model::R3Lite};
const int GridColumns[] = {160, 320, 480};
const int GridRows[] = {192, 252, 312, 372};
constexpr QPoint OkPlace(320, 432);

int waitMs = UpdatePanel::DefaultAnswerWaitMs;
} // namespace

UpdatePanel::UpdatePanel(QString file, QWidget *parent)
    : CCPopupFrameless(parent)
    , fileName(std::move(file))
{
    // The signals name the flag type by its alias.
    qRegisterMetaType<Select>("Select");
    resize(800, 600);
    setTitleBkColor(QColor("#1A1818"));

    logo = new QLabel(this);
    logo->setFixedSize(188, 42);
    logo->setStyleSheet(QStringLiteral("image:url(:/images/logo_launch.png);"));
    buttons.create(this, QSize(140, 40));
    okBtn = new CCUpdateModelButtonOK(this);
    okBtn->setFixedSize(140, 40);
    okBtn->installEventFilter(this);
    connect(okBtn, &CCModelButtonOK::checkChange, this, [this](bool) { onOk(); });
    for (CCUpdateModelButton *button : buttons.all())
        connect(button, &CCModelButton::checkChange, this, &UpdatePanel::onSelect);
    select = Model::F5;
    modelButton(Model::F5)->setChecked(true);

    worker = new UsbThreadUpdate;
    workerThread = WorkerHost::start(worker);
    worker->UsbInit();

    pollTimer = new QTimer(this);
    pollTimer->setInterval(WaitPollMs);
    linked = false;
    requestedBlock = 0;
    expectedBlock = 0;
    connect(pollTimer, &QTimer::timeout, this, &UpdatePanel::onTimerOut);
    // One poll waits at a time, however long a device call holds the worker.
    connect(this, &UpdatePanel::usbTask, this, [this, polled = worker] {
        if (worker == polled)
            polled->queueTick(&UsbThreadUpdate::UsbReadAnd);
    });
    connect(this, &UpdatePanel::usbTxData, worker, &UsbThreadUpdate::onUsbTxData,
            Qt::QueuedConnection);
    connect(worker, &UsbThreadUpdate::readData, this, &UpdatePanel::onUsbRead);
    connect(worker, &UsbThreadUpdate::usbError, this, &UpdatePanel::onUsbError);
    connect(worker, &UsbThreadUpdate::usbInitFinish, this, &UpdatePanel::onUsbInitFinish);
    connect(this, &UpdatePanel::updateStart, this, &UpdatePanel::onUpdateStart);
    pollTimer->start();
    answerWait = new QTimer(this);
    answerWait->setSingleShot(true);
    connect(answerWait, &QTimer::timeout, this, &UpdatePanel::onAnswerWaitOver);
    answerWait->start(waitMs);

    QFile f(fileName);
    if (f.open(QIODevice::ReadOnly))
        image = f.readAll();
    else
        qCDebug(lcApp) << "UpdatePanel::UpdatePanel"
                       << "cannot open" << fileName;
    // One image byte and the checksum are the least a transfer can carry.
    if (image.size() < 2) {
        qCDebug(lcApp) << "UpdatePanel::UpdatePanel"
                       << "no image to send" << image.size();
        image.clear();
    }
    imageSize = image.size();
}

UpdatePanel::~UpdatePanel()
{
    stopWorker();
    delete loadingBox.data();
}

void UpdatePanel::stopWorker()
{
    if (!workerThread)
        return;
    // Reports already handed to the worker (the final frame above all) are
    // written first, whenever the device takes them.
    WorkerHost::stop(std::exchange(workerThread, nullptr), std::exchange(worker, nullptr),
                     WorkerHost::Drain::Queued);
}

void UpdatePanel::releaseImage()
{
    image.clear();
    image.squeeze();
    imageSize = 0;
}

QByteArray UpdatePanel::dataBlockFrame(const QByteArray &image, int block)
{
    QByteArray payload(3 + BlockBytes, '\0');
    payload[0] = char(DataBlockCommand);
    payload[1] = char(block >> 8);
    payload[2] = char(block & 0xFF);
    // Stops before the checksum byte, which goes out in the end frame.
    const int start = block * BlockBytes;
    const int count = qBound(0, qMin(BlockBytes, image.size() - 1 - start), BlockBytes);
    if (count > 0)
        payload.replace(3, count, image.constData() + start, count);
    return buildLegacyWrite(payload);
}

QByteArray UpdatePanel::endFrame(quint8 checksum)
{
    QByteArray payload(2, '\0');
    payload[0] = char(EndCommand);
    payload[1] = char(checksum);
    return buildLegacyWrite(payload);
}

QByteArray UpdatePanel::finalFrame()
{
    return buildLegacyWrite(QByteArray(1, char(FinalCommand)));
}

int UpdatePanel::progressFor(int block, int size)
{
    if (size <= 0)
        return 100;
    return int(block * 100 / (size / double(BlockBytes)));
}

void UpdatePanel::setAnswerWaitMs(int ms)
{
    waitMs = qMax(1, ms);
}

int UpdatePanel::answerWaitMs()
{
    return waitMs;
}

int UpdatePanel::pollInterval() const
{
    return pollTimer ? pollTimer->interval() : 0;
}

CCUpdateModelButton *UpdatePanel::modelButton(Select flag) const
{
    return buttons.button(flag);
}

void UpdatePanel::onTimerOut()
{
    emit usbTask();
    if (!linked && worker)
        worker->UsbInit();
}

void UpdatePanel::onUsbInitFinish()
{
    linked = true;
}

void UpdatePanel::onUsbError()
{
    linked = false;
    requestedBlock = 0;
    expectedBlock = 0;
}

void UpdatePanel::onUsbRead(const QByteArray &data)
{
    if (data.size() < Report::Size) {
        qCDebug(lcApp) << "UpdatePanel::onUsbRead"
                       << "error!!!!" << data.size();
        return;
    }
    // Reports already on their way when the panel ended serve nothing.
    if (ended)
        return;
    linked = true;
    const auto *p = reinterpret_cast<const quint8 *>(data.constData());
    if (p[1] != BlockRequest)
        return;
    const int n = p[2] * 256 + p[3];
    requestedBlock = n;
    if (n != expectedBlock)
        return;
    answerWait->start(waitMs);
    if (n == FinalBlock) {
        emit usbTxData(finalFrame());
        finalSent = true;
        qCDebug(lcApp) << "UpdatePanel::onUsbRead"
                       << "final frame sent";
        // A 57-byte image ends at 98 %, below the box's own closing value.
        if (loadingBox)
            loadingBox->accept();
        accept();
        return;
    }
    if (imageSize < 2) {
        // Released after the end frame (a link error restarted the device) or
        // never read: nothing may be sent from it.
        qCDebug(lcApp) << "UpdatePanel::onUsbRead"
                       << "no image for block" << n;
        return;
    }
    const int sizeBefore = imageSize;
    if (BlockBytes * n >= imageSize - 1) {
        emit usbTxData(endFrame(quint8(image.at(imageSize - 1))));
        expectedBlock = FinalBlock;
        releaseImage();
    } else {
        emit usbTxData(dataBlockFrame(image, n));
        ++expectedBlock;
    }
    // Block 0's value goes out before the progress box opens: the box's modal
    // loop carries the rest of the transfer, and 0 must not arrive after it.
    emit progress(progressFor(n, sizeBefore));
    if (n == 0) {
        pollTimer->stop();
        pollTimer->setInterval(TransferPollMs);
        pollTimer->start();
        emit updateStart();
    }
}

void UpdatePanel::onUpdateStart()
{
    // A restart at block 0 keeps the box that is already up instead of
    // stacking another modal loop on it.
    if (loadingBox) {
        loadingBox->onProgress(0);
        return;
    }
    auto *box = new CCUsbLoading;
    loadingBox = box;
    connect(this, &UpdatePanel::progress, box, &CCUsbLoading::onProgress);
    // Over whatever window asked for the update.
    QTimer::singleShot(0, box, [box] {
        box->raise();
        box->activateWindow();
    });
    const bool cancelled = box->exec() == QDialog::Rejected;
    delete loadingBox.data();
    if (cancelled && !finalSent)
        abandon();
}

void UpdatePanel::onAnswerWaitOver()
{
    if (finalSent || ended)
        return;
    qCDebug(lcApp) << "UpdatePanel::onAnswerWaitOver"
                   << "no block request for" << waitMs << "ms";
    noAnswer = true;
    abandon();
}

void UpdatePanel::abandon()
{
    if (ended)
        return;
    if (loadingBox)
        loadingBox->reject();
    reject();
}

void UpdatePanel::done(int result)
{
    const bool first = !ended;
    ended = true;
    answerWait->stop();
    if (pollTimer)
        pollTimer->stop();
    CCPopupFrameless::done(result);
    if (!first)
        return;
    if (finalSent) {
        // The device restarts with the new image; the tool reconnects after.
        qCDebug(lcApp) << "UpdatePanel::done"
                       << "transfer complete";
        QMessageBox::information(nullptr, tr("提示"),
                                 tr("固件升级完成！功放正在重启，稍后本软件将重新连接。"),
                                 QMessageBox::Ok);
        return;
    }
    // The device holds a partial image and stays in update mode until it gets
    // a whole one; the program asks for the file whenever it finds it so.
    qCDebug(lcApp) << "UpdatePanel::done"
                   << "transfer incomplete, device left in update mode";
    QMessageBox::warning(nullptr, tr("提示"),
                         noAnswer
                                 ? tr("设备无应答，固件升级未完成，功放仍处于升级模式。"
                                      "请重新选择固件文件再次升级，本软件启动时也会提示选择文件。")
                                 : tr("固件升级未完成，功放仍处于升级模式。"
                                      "请重新选择固件文件再次升级，本软件启动时也会提示选择文件。"),
                         QMessageBox::Ok);
}

void UpdatePanel::onSelect(bool check)
{
    buttons.tick(sender(), check, select, "UpdatePanel::onSelect");
}

void UpdatePanel::onOk()
{
    delete pollTimer;
    pollTimer = nullptr;
    if (finalSent)
        accept();
    else
        abandon();
    emit model(select);
}

bool UpdatePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && (watched == okBtn || buttons.contains(watched)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void UpdatePanel::changeEvent(QEvent *) { }

void UpdatePanel::setProgressOnly(bool only)
{
    withoutPicker = only;
    setAttribute(Qt::WA_DontShowOnScreen, only);
}

void UpdatePanel::showEvent(QShowEvent *event)
{
    CCPopupFrameless::showEvent(event);
    // The box is up while the device is still on its way to the first block.
    if (withoutPicker)
        QTimer::singleShot(0, this, [this] {
            if (!ended && !loadingBox)
                onUpdateStart();
        });
}

void UpdatePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QColor("#222222"));
    painter.setBrush(QColor("#222222"));
    painter.drawRect(0, titleBarHeight(), width(), height() - titleBarHeight());

    logo->move((width() - logo->width()) / 2, titleBarHeight() + 81);
    for (int i = 0; i < Model::Count; ++i)
        modelButton(GridOrder[i])->move(GridColumns[i % 3], GridRows[i / 3]);
    okBtn->move(OkPlace);
}
