#pragma once

#include "ccpopupframeless.h"
#include "modelbuttonset.h"
#include "modelflags.h"

#include <QByteArray>
#include <QVector>

class CCModelButton;
class CCModelButtonOK;
class QLabel;
class QThread;
class QTimer;
class UsbThread;

// The first panel of a normal start: identifies the attached amplifier over
// USB by itself and lets the user pick a model by hand.  The choice leaves
// through model(Select).  The panel runs its own USB worker on its own thread.
class ModelSelectionPanel : public CCPopupFrameless
{
    Q_OBJECT
public:
    static constexpr int PollMs = 200;
    static constexpr int RetryTicks = 5;
    static constexpr int OkDelayMs = 20;

    explicit ModelSelectionPanel(QWidget *parent = nullptr);
    ~ModelSelectionPanel() override;

    Select selection() const { return select; }
    bool isLinked() const { return linked; }
    bool hasWorker() const { return worker != nullptr; }
    UsbThread *usbThread() const { return worker; }
    bool isPolling() const;
    bool autoLook() const;
    CCModelButton *modelButton(Select flag) const;
    CCModelButtonOK *okButton() const { return okBtn; }
    QLabel *waitingHint() const { return waitHint; }

    // Legacy replies without "NQ." seen in this run; the first two are ignored.
    static int untaggedLegacyReplies();

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void model(Select model);
    void usbTask();

public slots:
    void onSelect(bool check);
    void onTimerOut();
    void onUsbRead(const QByteArray &data);
    void onUsbError();
    void onUsbInitFinish();
    void onAutoLaunch();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void handleUsbInitVersion2(const quint8 *data);
    void handleUsbInitVersion1(const quint8 *data);
    void onOkLaunch();
    void onOkTimer();
    void matched(Select bit);
    void stopWorker();
    void retranslate();

    QLabel *banner;
    QLabel *title;
    ModelButtonSet<CCModelButton> buttons;
    CCModelButtonOK *okBtn;
    QLabel *waitHint;
    QLabel *autoPicture;
    Select select = Model::F5;
    bool preloadQueued = false;
    QThread *workerThread = nullptr;
    UsbThread *worker = nullptr;
    QTimer *pollTimer = nullptr;
    QTimer *okTimer = nullptr;
    bool linked = false;
    int retryCount = 0;
};
