/*
 * Drives CCPasswordInputBox through simulated keys and clicks, and checks which passwords it
 * accepts, which hint it shows, how it ends and how it looks. Tests that need an open dialog pass
 * their steps to runModal, which returns the dialog result, or StillOpen if the steps did not end
 * the box. QSignalSpy objects watch for passwordConfirmed, and MessageCatcher collects log lines
 * in a list that outlives the box. Every test builds its own box, so no typed text or hint carries
 * over.
 */
#include "ccpasswordinputbox.h"
#include "ccpopupframelesstitlebar.h"
#include "messagecatcher.h"
#include "modalrun.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Compared with the label text in full, so a change of wording or punctuation in the box has to be
// repeated here.
const QString TooShort = QString::fromUtf8("密码不能小于3位！");
const QString Mismatch = QString::fromUtf8("俩次输入不一致，请重新输入！");

} // namespace

class TestPassword : public QObject
{
    Q_OBJECT
private slots:
    void confirm_data();
    void confirm();
    void typingRule_data();
    void typingRule();
    void firstHintStays();
    void cancelAndClose_data();
    void cancelAndClose();
    void returnDoesNotConfirm();
    void showHide();
    void paintsAtSize();
};

void TestPassword::confirm_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("hint"); // empty: accepted
    QTest::newRow("three letters") << "abc"
                                   << "abc" << QString();
    QTest::newRow("eight mixed") << "Ab12Cd34"
                                 << "Ab12Cd34" << QString();
    // The signal's argument is compared as text, so the leading zeros have to survive.
    QTest::newRow("digits only") << "0042"
                                 << "0042" << QString();
    QTest::newRow("empty") << ""
                           << "" << TooShort;
    QTest::newRow("one") << "a"
                         << "a" << TooShort;
    QTest::newRow("two") << "a1"
                         << "a1" << TooShort;
    // This pair breaks both rules, being two characters long and different; the length of the
    // first entry is reported before the mismatch.
    QTest::newRow("short first, long second") << "ab"
                                              << "abcdef" << TooShort;
    QTest::newRow("case differs") << "abcD"
                                  << "abcd" << Mismatch;
    QTest::newRow("second empty") << "abcd"
                                  << "" << Mismatch;
    QTest::newRow("second longer") << "abcd"
                                   << "abcde" << Mismatch;
}

// The password leaves only through the signal, never through a log line, and
// the fields are emptied once the box ends.
void TestPassword::confirm()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, hint);

    // Declared outside the block so that the lines can be searched after box and catcher are gone.
    QStringList logged;
    int result;
    {
        // Built before the box and therefore destroyed after it, so messages from the box's
        // constructor and destructor fall within its lifetime too.
        MessageCatcher catcher(&logged);
        CCPasswordInputBox box;
        QSignalSpy spy(&box, &CCPasswordInputBox::passwordConfirmed);
        // isHidden() is used because the box is not shown yet: isVisible() would be false for any
        // child at this point, even one about to appear with its parent.
        QVERIFY(box.hintLabel()->isHidden());
        // A failing QVERIFY or QCOMPARE inside the lambda returns from the lambda only; the checks
        // after runModal still run.
        result = runModal(box, [&] {
            QTest::keyClicks(box.firstField(), first);
            QTest::keyClicks(box.secondField(), second);
            QTest::mouseClick(box.okButton(), Qt::LeftButton);
            if (!hint.isEmpty()) {
                QVERIFY(box.hintLabel()->isVisible());
                QCOMPARE(box.hintLabel()->text(), hint);
                // A refused attempt keeps what was typed.
                QCOMPARE(box.firstField()->text(), first);
                QCOMPARE(box.secondField()->text(), second);
            }
        });
        if (hint.isEmpty()) {
            QCOMPARE(result, int(QDialog::Accepted));
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.at(0).at(0).toString(), first);
            QVERIFY(box.hintLabel()->isHidden());
        } else {
            QCOMPARE(result, StillOpen);
            QCOMPARE(spy.count(), 0);
        }
        // Holds for refused attempts as well: the text was still there while the box was open, and
        // is gone once runModal has returned.
        QVERIFY(box.firstField()->text().isEmpty());
        QVERIFY(box.secondField()->text().isEmpty());
    }
    for (const QString &secret : {first, second}) {
        // An empty string is contained in every line, and one or two letters could turn up in a
        // log by chance, so such entries prove nothing.
        if (secret.size() < 3)
            continue;
        for (const QString &line : logged)
            QVERIFY2(!line.contains(secret), "password in the log");
    }
}

void TestPassword::typingRule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("letters and digits") << "aZ09"
                                        << "aZ09";
    QTest::newRow("ninth refused") << "abcdefghi"
                                   << "abcdefgh";
    // Five of the ten characters are refused one by one, without blocking the letters typed after
    // them.
    QTest::newRow("punctuation and blanks refused") << "a b-c_d.e!"
                                                    << "abcde";
    // Both ä and ß are letters, but the rule admits only A-Z, a-z and 0-9.
    QTest::newRow("non-ASCII refused") << QString::fromUtf8("pä1ß") << "p1";
}

void TestPassword::typingRule()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    CCPasswordInputBox box;
    for (QLineEdit *field : {box.firstField(), box.secondField()}) {
        // Each character is sent as its own event with its full Unicode text, since
        // QTest::keyClicks would first reduce it to a char and look up a key for it.
        for (QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(field->text(), kept);
        // Pasting cannot get round the rule either.
        field->clear();
        field->insert(typed);
        // Inserting the whole string at once may leave a part of it or nothing, so only the length
        // and the alphabet are checked; the star in the pattern lets an empty field pass.
        QVERIFY(field->text().size() <= 8);
        QVERIFY(QRegularExpression("^[A-Za-z0-9]*$").match(field->text()).hasMatch());
    }
}

void TestPassword::firstHintStays()
{
    CCPasswordInputBox box;
    const int result = runModal(box, [&] {
        QTest::keyClicks(box.firstField(), "ab");
        QTest::mouseClick(box.okButton(), Qt::LeftButton);
        QCOMPARE(box.hintLabel()->text(), TooShort);
        // Typing continues after the kept "ab" and gives "abcd". Against "abcx" that is a
        // mismatch, yet the hint from the first attempt must remain.
        QTest::keyClicks(box.firstField(), "cd");
        QTest::keyClicks(box.secondField(), "abcx");
        QTest::mouseClick(box.okButton(), Qt::LeftButton);
        QCOMPARE(box.hintLabel()->text(), TooShort);
        QVERIFY(box.hintLabel()->isVisible());
        // A correct attempt still succeeds after the hint.
        box.secondField()->clear();
        QTest::keyClicks(box.secondField(), "abcd");
        QTest::mouseClick(box.okButton(), Qt::LeftButton);
    });
    QCOMPARE(result, int(QDialog::Accepted));
}

void TestPassword::cancelAndClose_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel button") << "cancel";
    QTest::newRow("close button") << "close";
    QTest::newRow("escape") << "escape";
}

void TestPassword::cancelAndClose()
{
    QFETCH(QString, how);
    CCPasswordInputBox box;
    QSignalSpy spy(&box, &CCPasswordInputBox::passwordConfirmed);
    const int result = runModal(box, [&] {
        // Both entries are valid and equal, so OK would accept them; the rejection can come only
        // from the way the box is left.
        QTest::keyClicks(box.firstField(), "secret1");
        QTest::keyClicks(box.secondField(), "secret1");
        if (how == "cancel")
            QTest::mouseClick(box.cancelButton(), Qt::LeftButton);
        else if (how == "close")
            QTest::mouseClick(box.titleBar()->closeButton(), Qt::LeftButton);
        else
            QTest::keyClick(box.secondField(), Qt::Key_Escape);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(spy.count(), 0);
    // Leaving without confirming must empty the fields just as a confirmed run does.
    QVERIFY(box.firstField()->text().isEmpty());
    QVERIFY(box.secondField()->text().isEmpty());
}

void TestPassword::returnDoesNotConfirm()
{
    CCPasswordInputBox box;
    QSignalSpy spy(&box, &CCPasswordInputBox::passwordConfirmed);
    const int result = runModal(box, [&] {
        QTest::keyClicks(box.firstField(), "abc");
        QTest::keyClicks(box.secondField(), "abc");
        // A dialog's default button normally reacts to Return from a field, and an auto-default
        // button to Enter on itself. Both routes are tried with a valid pair, so StillOpen cannot
        // be due to a refused password.
        QTest::keyClick(box.secondField(), Qt::Key_Return);
        QTest::keyClick(box.okButton(), Qt::Key_Enter);
    });
    QCOMPARE(result, StillOpen);
    QCOMPARE(spy.count(), 0);
}

void TestPassword::showHide()
{
    CCPasswordInputBox box;
    QVERIFY(box.firstHideBox()->isChecked());
    QVERIFY(box.secondHideBox()->isChecked());
    QCOMPARE(box.firstField()->echoMode(), QLineEdit::Password);
    QCOMPARE(box.secondField()->echoMode(), QLineEdit::Password);

    // Checked means masked. The toggles run in an interleaved order, with the other field checked
    // after each click, so a box wired to the wrong field or to both would show up.
    box.secondHideBox()->click();
    QCOMPARE(box.secondField()->echoMode(), QLineEdit::Normal);
    QCOMPARE(box.firstField()->echoMode(), QLineEdit::Password);
    box.firstHideBox()->click();
    QCOMPARE(box.firstField()->echoMode(), QLineEdit::Normal);
    box.secondHideBox()->click();
    QCOMPARE(box.secondField()->echoMode(), QLineEdit::Password);
    QCOMPARE(box.firstField()->echoMode(), QLineEdit::Normal);

    // The key sits inside its field at the trailing end, clear of the text.
    QCheckBox *key = box.firstHideBox();
    QCOMPARE(key->parentWidget(), box.firstField());
    // The key's geometry is relative to the field, its parent. right() is x + width - 1, so
    // staying below the field's width keeps the last column inside.
    QVERIFY(key->geometry().right() < box.firstField()->width());
    QVERIFY(key->x() > box.firstField()->width() / 2);
    // The text margin reserves at least the key's width, which stops long entries from running
    // underneath it.
    QVERIFY(box.firstField()->textMargins().right() >= key->width());
}

void TestPassword::paintsAtSize()
{
    QStringList logged;
    QImage img;
    {
        MessageCatcher catcher(&logged);
        CCPasswordInputBox box;
        QCOMPARE(box.size(), QSize(320, 240));
        QVERIFY(box.titleBar()->title().isEmpty());
        // grab() renders the box without showing it. The image is kept outside the block, so that
        // the log is examined only after the box has been destroyed.
        img = box.grab().toImage();
    }
    QVERIFY2(logged.isEmpty(), qPrintable(logged.join('\n')));
    // The samples lie near the left edge, one close to the top and one five rows above the bottom
    // of the 240 high box, where two different background colours are expected. Image pixels equal
    // widget coordinates only at a device pixel ratio of 1.
    QCOMPARE(QColor(img.pixel(5, 5)), QColor(0x3C, 0x3C, 0x3C));
    QCOMPARE(QColor(img.pixel(5, 235)), QColor(0x22, 0x22, 0x22));
}

// Widgets need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(TestPassword)
#include "tst_password.moc"
