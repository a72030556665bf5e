/*
 * Polls a device in update mode until it asks for its first block, and carries reports and blocks
 * between it and the panel. Each UsbReadAnd reads once, then polls if no request has come yet;
 * onUsbTxData writes the block it is handed. Both note a failure in a local flag and emit only
 * after their Session has ended, so no directly connected slot runs inside it.
 */
#include "usbthreadupdate.h"

#include "logging.h"
#include "protocol.h"
#include "report.h"

#include <cstring>
#include <QDebug>

namespace {
// 01 FC FC: asks the boot loader to start requesting blocks.
const unsigned char PollReport[Report::WriteSize] = {0x00, 0x01, 0xFC, 0xFC};
} // namespace

UsbThreadUpdate::UsbThreadUpdate(QObject *parent)
    : DeviceWorker(parent)
{
}

UsbThreadUpdate::~UsbThreadUpdate() = default;

void UsbThreadUpdate::UsbInit()
{
    // Re-opened on every tick while unlinked: the link never keeps a second
    // handle.
    if (openDevice(Usb::ProductUpdate, [this] { deviceReady = 0; }) != Open::Opened)
        return;
    qCDebug(lcUsb) << "UsbThreadUpdate::UsbInit"
                   << "open successful";
    emit usbInitFinish();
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
        const Session session(this);
        if (!deviceIsOpen())
            return;
        // A read shorter than 64 bytes leaves zeros behind it, not stack leftovers, in what is
        // checked and emitted.
        std::memset(buffer, 0, sizeof buffer);
        const int result = deviceRead(buffer, Report::Size);
        if (result < 0) {
            failed = true;
        } else {
            if (result > 0) {
                // A block request ends the polling even when its sum is wrong.
                if (buffer[0] == 3 && buffer[1] == 0xFF)
                    deviceReady |= FirstBlockRequested;
                received = legacyReportValid(buffer);
            }
            // Tested after the read, so the tick that reads the request already sends no poll. A
            // read of 0 bytes still polls; a failed one does not.
            if (!(deviceReady & FirstBlockRequested)
                && deviceWrite(PollReport, Report::WriteSize) < 0)
                failed = true;
        }
    }
    // Both signals can follow one tick: a valid report, then a failed poll.
    if (received)
        emit readData(QByteArray(reinterpret_cast<const char *>(buffer), Report::Size));
    if (failed)
        emit usbError();
}

void UsbThreadUpdate::onUsbTxData(const QByteArray &data)
{
    // A 64-byte report lacking its id is dropped here without usbError.
    if (data.size() != Report::WriteSize) {
        qCDebug(lcUsb) << "UsbThreadUpdate::onUsbTxData"
                       << "error!!!!" << data.size();
        return;
    }
    bool failed = false;
    {
        const Session session(this);
        if (!deviceIsOpen())
            return;
        failed = deviceWrite(reinterpret_cast<const unsigned char *>(data.constData()),
                             size_t(data.size()))
                < 0;
    }
    if (failed)
        emit usbError();
}
