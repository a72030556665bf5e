#pragma once

#include "ccpopupframeless.h"
#include "modelbuttonset.h"
#include "modelflags.h"

#include <QByteArray>
#include <QPointer>
#include <QVector>

class CCUpdateModelButton;
class CCUpdateModelButtonOK;
class CCUsbLoading;
class QLabel;
class QThread;
class QTimer;
class UsbThreadUpdate;

// Transfers one firmware image to an amplifier in update mode.  The device
// drives the transfer, asking block by block; each request is answered with
// one report.  The file's last byte is the image checksum: it is never sent
// as data but in the end frame.
class UpdatePanel : public CCPopupFrameless
{
    Q_OBJECT
public:
    static constexpr int BlockBytes = 56;
    static constexpr int FinalBlock = 0xFFFF;
    static constexpr int WaitPollMs = 200;
    static constexpr int TransferPollMs = 20;
    // The longest the panel waits for the device's next block request.
    static constexpr int DefaultAnswerWaitMs = 15000;

    UpdatePanel(QString fileName, QWidget *parent = nullptr);
    ~UpdatePanel() override;

    // 65-byte reports in write form.
    static QByteArray dataBlockFrame(const QByteArray &image, int block);
    static QByteArray endFrame(quint8 checksum);
    static QByteArray finalFrame();
    static int progressFor(int block, int imageSize);

    // How long every panel waits for the device; tests shorten it.
    static void setAnswerWaitMs(int ms);
    static int answerWaitMs();

    Select selection() const { return select; }
    int imageBytes() const { return imageSize; }
    int expected() const { return expectedBlock; }
    int requested() const { return requestedBlock; }
    bool isLinked() const { return linked; }
    // True once the final frame went out: the device has the whole image.
    bool transferComplete() const { return finalSent; }
    int pollInterval() const;
    CCUpdateModelButton *modelButton(Select flag) const;
    CCUpdateModelButtonOK *okButton() const { return okBtn; }
    UsbThreadUpdate *usbThread() const { return worker; }

    // Without the model picker: the panel stays off the screen and its
    // progress box, up from the start, is all the user sees.
    void setProgressOnly(bool only);
    bool progressOnly() const { return withoutPicker; }

    bool eventFilter(QObject *watched, QEvent *event) override;
    // Ending without the final frame tells the user what that leaves.
    void done(int result) override;

signals:
    void model(Select model);
    void usbTask();
    void usbTxData(const QByteArray &data);
    void updateStart();
    void progress(int value);

public slots:
    void onSelect(bool check);
    void onTimerOut();
    void onUsbRead(const QByteArray &data);
    void onUsbError();
    void onUsbInitFinish();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void onOk();
    void onUpdateStart();
    void onAnswerWaitOver();
    // Ends an update that cannot complete (cancelled, or the device silent).
    void abandon();
    void stopWorker();
    void releaseImage();

    QString fileName;
    QByteArray image;
    int imageSize = 0;
    Select select = Model::F5;
    int requestedBlock = 0;
    int expectedBlock = 0;
    bool linked = false;
    bool finalSent = false;
    bool ended = false;
    bool noAnswer = false;
    bool withoutPicker = false;
    QTimer *answerWait = nullptr;
    QThread *workerThread = nullptr;
    UsbThreadUpdate *worker = nullptr;
    QTimer *pollTimer = nullptr;
    QLabel *logo;
    ModelButtonSet<CCUpdateModelButton> buttons;
    CCUpdateModelButtonOK *okBtn;
    QPointer<CCUsbLoading> loadingBox;
};
