/*
 * Checks the channel button from outside: the style helper for plain push buttons, the colours for
 * each mix of flags, selection by press and renaming through a modal box. Functions ending in
 * _data supply rows, and Qt Test runs the test of the same name once per row. The rename tests
 * queue an answer first and then double-click, since the click does not return until the box has
 * been closed. What the queued answer saw comes back through two members of the test class.
 */
#include "ccchnbtn.h"
#include "ccmsgboxchnname.h"
#include "channelcolours.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

class TestChnBtn : public QObject
{
    Q_OBJECT
private slots:
    void chartButtonStyle_data();
    void chartButtonStyle();
    void chartButtonStyleRefusesBadIndex();
    void look_data();
    void look();
    void pressSelects();
    void rename_data();
    void rename();
    void renameCancelled();
    void otherButtonsDoNothing();

private:
    // Answers the rename box once it is shown: accepts with `entry`, or rejects.
    void answerBox(bool accept, const QString &entry = QString());
    // Shared by the tests that may open a box, so each of them sets it to 0 before it clicks; a
    // leftover count would spoil the comparison.
    int m_boxesSeen = 0;
    QString m_boxCurrentName;
};

void TestChnBtn::answerBox(bool accept, const QString &entry)
{
    // The zero timer fires only when an event loop runs, which here is the loop of the modal box
    // itself. So this must be called before the click that opens the box. The lambda copies its
    // arguments because this function has returned by the time it runs.
    QTimer::singleShot(0, this, [=] {
        auto *box = qobject_cast<CCMsgBoxChnName *>(QApplication::activeModalWidget());
        // A failure here leaves only the lambda, not the test that queued it. The count then stays
        // at 0, so the caller's own comparison fails too.
        QVERIFY(box);
        ++m_boxesSeen;
        m_boxCurrentName = box->currentNameField()->text();
        // The entry is typed in even when the box is then rejected, which lets a test show that
        // typed text is dropped on cancel.
        box->nameField()->setText(entry);
        accept ? box->accept() : box->reject();
    });
}

void TestChnBtn::chartButtonStyle_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("colour");
    // Entry i belongs to the button labelled i + 1: index 0 is CH1 with #FF0000, index 15 is CH16
    // with #FF608E.
    const char *colours[16] = {"#FF0000", "#FFBF27", "#9F70FF", "#FF2294", "#0060FF", "#FBF0A8",
                               "#78FBD0", "#FE7FFF", "#00E318", "#0DFCFF", "#C9DB47", "#5064FF",
                               "#FF621F", "#92DB5B", "#20A8FF", "#FF608E"};
    for (int i = 0; i < 16; ++i) {
        const QString label = QStringLiteral("CH%1").arg(i + 1);
        QTest::newRow(qPrintable(label)) << i << label << QString::fromLatin1(colours[i]);
    }
}

void TestChnBtn::chartButtonStyle()
{
    QFETCH(int, index);
    QFETCH(QString, label);
    QFETCH(QString, colour);
    QPushButton button;
    applyChannelButtonStyle(&button, index);
    QCOMPARE(button.text(), label);
    QVERIFY(button.isCheckable());
    // The sheet is compared as one exact string, so even a changed space fails. The single arg()
    // call fills all three places marked %1.
    QCOMPARE(button.styleSheet(),
             QStringLiteral("QPushButton{border:1px solid %1;background-color:#1A1818;"
                            "color:#999999; width:40px;height:11px;font:10px Roboto;}"
                            "QPushButton:checked{border-color:%1;background-color:%1;"
                            "color:#1A1818;}")
                     .arg(colour));
    // Ties the shared table to the same expected colour, so that the table and the sheet cannot
    // drift apart.
    QCOMPARE(QString::fromLatin1(ChannelColourTable[index].colour), colour);
}

void TestChnBtn::chartButtonStyleRefusesBadIndex()
{
    // The two values just outside the valid range 0 to 15. The preset text shows that a refused
    // index leaves the button wholly as it was.
    for (int index : {-1, 16}) {
        QPushButton button(QStringLiteral("keep"));
        applyChannelButtonStyle(&button, index);
        QCOMPARE(button.text(), QStringLiteral("keep"));
        QVERIFY(!button.isCheckable());
        QVERIFY(button.styleSheet().isEmpty());
    }
    // Nothing to compare: the test passes if the call returns on a null button.
    applyChannelButtonStyle(nullptr, 0);
}

void TestChnBtn::look_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("bridgeEnabled");
    QTest::addColumn<bool>("bridgeHighlight");
    QTest::addColumn<bool>("bass");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("text");
    // The fill turns to the highlight when the button is checked, or when both bridge flags are
    // set; one bridge flag alone leaves it normal. The bass flag touches only the text and wins
    // over the checked state: "bass checked" expects red on the highlight, not white.
    const QColor normal("#1A1818"), highlight("#FF5A00");
    const QColor grey("#999999"), white("#FFFFFF"), red("#FF0000");
    QTest::newRow("idle") << false << false << false << false << normal << grey;
    QTest::newRow("checked") << true << false << false << false << highlight << white;
    QTest::newRow("bridge partner") << false << true << true << false << highlight << grey;
    QTest::newRow("highlight without bridge") << false << false << true << false << normal << grey;
    QTest::newRow("bridged, not partner") << false << true << false << false << normal << grey;
    QTest::newRow("bass") << false << false << false << true << normal << red;
    QTest::newRow("bass checked") << true << false << false << true << highlight << red;
}

void TestChnBtn::look()
{
    QFETCH(bool, checked);
    QFETCH(bool, bridgeEnabled);
    QFETCH(bool, bridgeHighlight);
    QFETCH(bool, bass);
    QFETCH(QColor, fill);
    QFETCH(QColor, text);
    CCChnBtn button;
    button.resize(80, 40);
    button.setName(QStringLiteral("CH1"));
    if (checked)
        button.setChecked();
    button.setBridgeFlags(bridgeEnabled, bridgeHighlight);
    button.setBassChFlg(bass);
    QCOMPARE(button.fillColour(), fill);
    QCOMPARE(button.textColour(), text);
    // The painted body carries the fill colour (a spot clear of the text and corners).
    const QImage image = button.grab().toImage();
    // Reads the real pixels, so a getter that is right while the painting is wrong still fails. In
    // an 80 by 40 button, (3, 36) is near the lower left corner.
    QCOMPARE(QColor(image.pixel(3, 36)), fill);
}

void TestChnBtn::pressSelects()
{
    CCChnBtn button;
    button.resize(80, 40);
    // Both flags are set up front so that deselecting later has a partner mark to clear.
    button.setBridgeFlags(true, true);
    QSignalSpy check(&button, &CCChnBtn::checkChange);
    QTest::mousePress(&button, Qt::RightButton);
    QTest::mousePress(&button, Qt::MiddleButton);
    QVERIFY(check.isEmpty());
    QVERIFY(!button.isChecked());

    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(check.count(), 1);
    QCOMPARE(check.at(0).at(0).toBool(), true);
    QVERIFY(button.isChecked());

    // Only the owner deselects; that also drops the partner mark.
    button.onDisActive();
    QVERIFY(!button.isChecked());
    QVERIFY(!button.isBridgeHighlighted());
    QVERIFY(button.isBridgeEnabled());
    // The bridge itself is still enabled after deselecting, so showing the partner mark again is
    // enough to bring back the highlight fill while the button stays unchecked.
    button.onBridgeShow();
    QCOMPARE(button.fillColour(), QColor("#FF5A00"));
}

void TestChnBtn::rename_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name"); // shown and handed over
    QTest::newRow("new name") << "CH1"
                              << "SUB L"
                              << "SUB L";
    QTest::newRow("same name") << "CH1"
                               << "CH1"
                               << "CH1";
    QTest::newRow("empty entry keeps name") << "Front"
                                            << ""
                                            << "Front";
    QTest::newRow("empty entry keeps a long name") << "ABCDEFGHIJKL"
                                                   << ""
                                                   << "ABCDEFGHIJKL";
    // The euro sign in the next row has no Latin-1 code, so a name squeezed through Latin-1 on its
    // way would pass this row and fail that one.
    QTest::newRow("latin-1 letters")
            << "CH1" << QString::fromUtf8("Bäss") << QString::fromUtf8("Bäss");
    QTest::newRow("beyond latin-1")
            << "CH1" << QString::fromUtf8("A€B") << QString::fromUtf8("A€B");
}

// The button hands over the name it shows after a rename; the field is its
// strip's to make.
void TestChnBtn::rename()
{
    QFETCH(QString, current);
    QFETCH(QString, entry);
    QFETCH(QString, name);
    CCChnBtn button;
    button.resize(80, 40);
    button.setName(current);
    QSignalSpy renamed(&button, &CCChnBtn::changeChnNameSig);
    m_boxesSeen = 0;
    answerBox(true, entry);
    // Returns after the queued answer has closed the box, so the results can be checked straight
    // away.
    QTest::mouseDClick(&button, Qt::LeftButton);
    QCOMPARE(m_boxesSeen, 1);
    QCOMPARE(m_boxCurrentName, current);
    QCOMPARE(button.name(), name);
    // An empty entry renames nothing, so nothing goes to the device.
    QCOMPARE(renamed.count(), entry.isEmpty() ? 0 : 1);
    // Without a signal the spy is empty and at(0) would be out of range. Confirming an unchanged
    // name, CH1 over CH1, still counts as a rename and sends one signal.
    if (!entry.isEmpty())
        QCOMPARE(renamed.at(0).at(0).toString(), name);
}

void TestChnBtn::renameCancelled()
{
    CCChnBtn button;
    button.resize(80, 40);
    button.setName(QStringLiteral("CH2"));
    QSignalSpy renamed(&button, &CCChnBtn::changeChnNameSig);
    m_boxesSeen = 0;
    answerBox(false, QStringLiteral("XYZ"));
    QTest::mouseDClick(&button, Qt::LeftButton);
    QCOMPARE(m_boxesSeen, 1);
    QVERIFY(renamed.isEmpty());
    QCOMPARE(button.name(), QStringLiteral("CH2"));
}

void TestChnBtn::otherButtonsDoNothing()
{
    CCChnBtn button;
    button.resize(80, 40);
    button.setName(QStringLiteral("CH3"));
    QSignalSpy renamed(&button, &CCChnBtn::changeChnNameSig);
    QSignalSpy check(&button, &CCChnBtn::checkChange);
    m_boxesSeen = 0;
    // A box shown by mistake would be rejected here instead of blocking the test.
    QTimer guard;
    // The timer repeats, so it would also close a second box, and the count would tell how many
    // had opened.
    connect(&guard, &QTimer::timeout, this, [this] {
        if (auto *box = QApplication::activeModalWidget()) {
            ++m_boxesSeen;
            static_cast<QDialog *>(box)->reject();
        }
    });
    guard.start(0);
    QTest::mouseDClick(&button, Qt::RightButton);
    QTest::mouseDClick(&button, Qt::MiddleButton);
    // Lets the event loop turn, so that a box opened late, after the clicks have returned, is
    // still caught and counted.
    QTest::qWait(1);
    QCOMPARE(m_boxesSeen, 0);
    QVERIFY(renamed.isEmpty());
    QVERIFY(check.isEmpty());
    QCOMPARE(button.name(), QStringLiteral("CH3"));
}

// Supplies main() with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestChnBtn)
#include "tst_chnbtn.moc"
