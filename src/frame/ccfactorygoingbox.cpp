/*
 * Starts a single-shot timer when shown; either onResetDone() stops it and accepts, or it runs out
 * and the box rejects itself.
 */
#include "ccfactorygoingbox.h"
#include "logging.h"

#include <QDebug>
#include <QTimer>

namespace {
int waitMs = CCFactoryGoingBox::DefaultAnswerWaitMs;
} // namespace

CCFactoryGoingBox::CCFactoryGoingBox(QWidget *parent)
    : CCNoticeBox(tr("恢复出厂设置进行中，请耐心等待......！"), parent)
    , wait(new QTimer(this))
{
    wait->setSingleShot(true);
    connect(wait, &QTimer::timeout, this, &CCFactoryGoingBox::onWaitOver);
}

void CCFactoryGoingBox::setAnswerWaitMs(int ms)
{
    // Zero and negative waits become 1 ms; a wait already running keeps its length.
    waitMs = qMax(1, ms);
}

int CCFactoryGoingBox::answerWaitMs()
{
    return waitMs;
}

void CCFactoryGoingBox::showEvent(QShowEvent *event)
{
    CCNoticeBox::showEvent(event);
    wait->start(waitMs);
}

void CCFactoryGoingBox::onResetDone()
{
    wait->stop();
    accept();
}

void CCFactoryGoingBox::onWaitOver()
{
    qCDebug(lcFrame) << "CCFactoryGoingBox::onWaitOver"
                     << "no reset acknowledgement after" << waitMs << "ms";
    // Set before reject(), so that whoever handles the closing finds timedOut() true.
    noAnswer = true;
    reject();
}
