#pragma once

#include "deviceworker.h"

#include <QByteArray>

// The worker of the firmware-update panel: the amplifier in update mode (its
// own product id, legacy framing only).  Lives on a worker thread (see
// WorkerHost); the panel opens the device (UsbInit) on its own thread and
// drives UsbReadAnd from a timer.  Reports cross threads as QByteArray copies.
class UsbThreadUpdate : public DeviceWorker
{
    Q_OBJECT
public:
    enum ReadyFlag { FirstBlockRequested = 0x1 };

    explicit UsbThreadUpdate(QObject *parent = nullptr);
    ~UsbThreadUpdate() override;

    // A re-open closes the earlier handle first and resumes polling.
    void UsbInit();

    int deviceReadyFlags() const;

signals:
    // A 64-byte report whose legacy sum is right.
    void readData(QByteArray report);
    void usbError();
    void usbInitFinish();

public slots:
    void UsbReadAnd();
    // `data`: 65 bytes in write form (report id 0 first).
    void onUsbTxData(const QByteArray &data);

private:
    // Under `lock` (see DeviceWorker).
    int deviceReady = 0;
};
