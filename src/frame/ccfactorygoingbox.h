#ifndef CCFACTORYGOINGBOX_H
#define CCFACTORYGOINGBOX_H

#include "ccnoticebox.h"

class QTimer;

// Shown while the amplifier performs a factory reset.  It closes itself
// (accepted) when the device acknowledges the reset; when no acknowledgement
// comes within the wait it closes rejected and reports the silence.
class CCFactoryGoingBox : public CCNoticeBox
{
    Q_OBJECT
public:
    static constexpr int DefaultAnswerWaitMs = 10000;

    explicit CCFactoryGoingBox(QWidget *parent = nullptr);

    // How long every box waits for the device; tests shorten it.
    static void setAnswerWaitMs(int ms);
    static int answerWaitMs();

    // True once the wait ran out without an acknowledgement.
    bool timedOut() const { return noAnswer; }

public slots:
    void onResetDone();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onWaitOver();

    QTimer *wait;
    bool noAnswer = false;
};

#endif // CCFACTORYGOINGBOX_H
