#include "ccdelectfinishbox.h"
#include "ccdevicenotices.h"
#include "ccnoticebox.h"
#include "ccsavefinishbox.h"
#include "dspcommunicator.h"
#include "emulatorcodec.h"
#include "focusmark.h"
#include "focusringcheck.h"
#include "protocol.h"
#include "report.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The boxes the device link's notices open: each after the dispatcher has
// returned, none in a nested event loop.
class TestDeviceNotices : public QObject
{
    Q_OBJECT
private slots:
    void finishBoxesOpenAfterTheDispatcher();
    void failuresAndRefusedFiles();
    void sameFailureOpensOneBox();
    void noticeButtonsShowAMark_data();
    void noticeButtonsShowAMark();
};

static void feed(DSPCommunicator &c, quint8 type, quint8 command, const char *payloadHex)
{
    const QByteArray r = EmulatorCodec::framedAnswer(
            type, command, QByteArray::fromHex(QByteArray(payloadHex).replace(' ', "")));
    c._recv_data_handle(reinterpret_cast<const uchar *>(r.constData()));
}

void TestDeviceNotices::finishBoxesOpenAfterTheDispatcher()
{
    DSPCommunicator comm(10, 8);
    CCDeviceNotices notices(&comm);
    QSignalSpy names(&comm, &DSPCommunicator::sceneNameUpadted);

    // Returns at once: a modal exec() here would not come back.
    feed(comm, Report::AnswerWrite, Cmd::PresetChunk, "02 FF FF 00");
    QCOMPARE(notices.openBoxes().size(), 1);
    QVERIFY(qobject_cast<CCSaveFinishBox *>(notices.openBoxes().first()));

    feed(comm, Report::AnswerWrite, Cmd::SceneDelete, "FF 00 FF 03");
    QCOMPARE(names.count(), 1);
    QCOMPARE(notices.openBoxes().size(), 2);
    auto *deleted = qobject_cast<CCDelectFinishBox *>(notices.openBoxes().last());
    QVERIFY(deleted);

    // OK closes and deletes the box.
    QPointer<QDialog> guard(deleted);
    QTest::mouseClick(deleted->okButton(), Qt::LeftButton);
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(notices.openBoxes().size(), 1);
}

void TestDeviceNotices::failuresAndRefusedFiles()
{
    DSPCommunicator comm(10, 8);
    QPointer<QDialog> notice, warning;
    {
        CCDeviceNotices notices(&comm);
        emit comm.transferFailed(QStringLiteral("no answer"));
        auto *box = qobject_cast<CCNoticeBox *>(notices.openBoxes().value(0));
        QVERIFY(box);
        QCOMPARE(box->textLabel()->text(), QStringLiteral("no answer"));

        emit comm.sceneFileRejected(QStringLiteral("wrong model"));
        auto *message = qobject_cast<QMessageBox *>(notices.openBoxes().value(1));
        QVERIFY(message);
        QCOMPARE(message->icon(), QMessageBox::Warning);
        QCOMPARE(message->text(), QStringLiteral("wrong model"));
        QCOMPARE(message->windowTitle(), CCDeviceNotices::tr("提示"));
        notice = box;
        warning = message;
    }
    // Boxes still open go with their owner.
    QVERIFY(notice.isNull());
    QVERIFY(warning.isNull());
}

// A burst of the same refusal shows one box; another text shows its own, and
// once the box is closed the text may be shown again.
void TestDeviceNotices::sameFailureOpensOneBox()
{
    DSPCommunicator comm(10, 8);
    CCDeviceNotices notices(&comm);
    for (int i = 0; i < 5; ++i)
        notices.onTransferFailed(QStringLiteral("ring full"));
    QCOMPARE(notices.openBoxes().size(), 1);
    emit comm.transferFailed(QStringLiteral("no answer"));
    QCOMPARE(notices.openBoxes().size(), 2);

    QPointer<QDialog> first(notices.openBoxes().first());
    first->close();
    QTRY_VERIFY(first.isNull());
    notices.onTransferFailed(QStringLiteral("ring full"));
    QCOMPARE(notices.openBoxes().size(), 2);
    auto *again = qobject_cast<CCNoticeBox *>(notices.openBoxes().last());
    QVERIFY(again);
    QCOMPARE(again->textLabel()->text(), QStringLiteral("ring full"));
}

void TestDeviceNotices::noticeButtonsShowAMark_data()
{
    QTest::addColumn<QString>("notice");
    QTest::newRow("failed transfer") << "failed";
    QTest::newRow("refused scene file") << "refused";
}

// The button of a notice the device link opens, reached by Tab, shows it has
// the focus in the box's pixels.
void TestDeviceNotices::noticeButtonsShowAMark()
{
    QFETCH(QString, notice);
    FocusMark::follow();
    DSPCommunicator comm(10, 8);
    CCDeviceNotices notices(&comm);
    if (notice == "failed")
        emit comm.transferFailed(QStringLiteral("no answer"));
    else
        emit comm.sceneFileRejected(QStringLiteral("wrong model"));
    QDialog *box = notices.openBoxes().value(0);
    QVERIFY(box);
    QApplication::setActiveWindow(box);
    QVERIFY(QTest::qWaitForWindowActive(box));
    QPushButton *button = nullptr;
    for (QPushButton *b : box->findChildren<QPushButton *>())
        if (b->focusPolicy() != Qt::NoFocus)
            button = b;
    QVERIFY(button);
    const QString fault = FocusRingCheck::tabbedMarkFault(button);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(TestDeviceNotices)
#include "tst_devicenotices.moc"
