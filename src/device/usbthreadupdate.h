#pragma once

#include "hidlink.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>

// The worker of the firmware-update panel: the amplifier in update mode (its
// own product id, legacy framing only).  Lives on the panel's thread; the
// panel opens the device (UsbInit) on its own thread and drives UsbReadAnd
// from a timer.  Reports cross threads as QByteArray copies.
class UsbThreadUpdate : public QObject
{
    Q_OBJECT
public:
    enum ReadyFlag { FirstBlockRequested = 0x1 };

    explicit UsbThreadUpdate(QObject *parent = nullptr);
    ~UsbThreadUpdate() override;

    // Owner-called, on the owner's thread.  A re-open closes the earlier
    // handle first and resumes polling.
    void UsbInit();
    void UsbClose();

    bool isOpen() const;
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
    // UsbInit/UsbClose run on the owner's thread, the slots on the worker.
    mutable QMutex lock;
    HidLink link;
    int deviceReady = 0;
};
