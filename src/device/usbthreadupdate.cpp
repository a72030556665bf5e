#include "usbthreadupdate.h"

#include "hidbackend.h"
#include "protocol.h"
#include "report.h"

#include <cstring>
#include <QDebug>

namespace {
// 01 FC FC: asks the boot loader to start requesting blocks.
const unsigned char PollReport[Report::WriteSize] = {0x00, 0x01, 0xFC, 0xFC};
} // namespace

UsbThreadUpdate::UsbThreadUpdate(QObject *parent)
    : QObject(parent)
{
}

UsbThreadUpdate::~UsbThreadUpdate()
{
    QMutexLocker locker(&lock);
    closeLocked();
}

void UsbThreadUpdate::closeLocked()
{
    if (handle && backend)
        backend->close(handle);
    handle = nullptr;
    backend = nullptr;
}

void UsbThreadUpdate::UsbInit()
{
    HidBackend *hid = hidBackend();
    hid->init();
    {
        QMutexLocker locker(&lock);
        // Re-opened on every tick while unlinked: never keep a second handle.
        closeLocked();
        HidHandle *opened = hid->open(Usb::VendorId, Usb::ProductUpdate);
        if (!opened)
            return;
        backend = hid;
        handle = opened;
        hid->setNonblocking(handle, 1);
        deviceReady = 0;
    }
    qDebug() << "UsbThreadUpdate::UsbInit"
             << "open successful";
    emit usbInitFinish();
}

void UsbThreadUpdate::UsbClose()
{
    QMutexLocker locker(&lock);
    closeLocked();
}

bool UsbThreadUpdate::isOpen() const
{
    QMutexLocker locker(&lock);
    return handle != nullptr;
}

int UsbThreadUpdate::deviceReadyFlags() const
{
    QMutexLocker locker(&lock);
    return deviceReady;
}

void UsbThreadUpdate::UsbReadAnd()
{
    unsigned char buffer[Report::Size];
    bool received = false;
    bool failed = false;
    {
        QMutexLocker locker(&lock);
        if (!handle)
            return;
        std::memset(buffer, 0, sizeof buffer);
        const int result = backend->read(handle, buffer, Report::Size);
        if (result < 0) {
            failed = true;
        } else {
            if (result > 0) {
                // A block request ends the polling even when its sum is wrong.
                if (buffer[0] == 3 && buffer[1] == 0xFF)
                    deviceReady |= FirstBlockRequested;
                received = legacyReportValid(buffer);
            }
            if (!(deviceReady & FirstBlockRequested)
                && backend->write(handle, PollReport, Report::WriteSize) < 0)
                failed = true;
        }
    }
    if (received)
        emit readData(QByteArray(reinterpret_cast<const char *>(buffer), Report::Size));
    if (failed)
        emit usbError();
}

void UsbThreadUpdate::onUsbTxData(const QByteArray &data)
{
    if (data.size() != Report::WriteSize) {
        qDebug() << "UsbThreadUpdate::onUsbTxData"
                 << "error!!!!" << data.size();
        return;
    }
    bool failed = false;
    {
        QMutexLocker locker(&lock);
        if (!handle)
            return;
        failed = backend->write(handle, reinterpret_cast<const unsigned char *>(data.constData()),
                                size_t(data.size()))
                < 0;
    }
    if (failed)
        emit usbError();
}
