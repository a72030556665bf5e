#include "appvar.h"
#include "ccabout.h"
#include "ccbridgebox.h"
#include "ccdelectfinishbox.h"
#include "ccfactorygoingbox.h"
#include "cclinkbox.h"
#include "ccmsgboxchnname.h"
#include "ccpasswordinputbox.h"
#include "ccpopupframeless.h"
#include "ccpopupframelesstitlebar.h"
#include "ccreseteq.h"
#include "ccsavefinishbox.h"
#include "ccusbloading.h"
#include "focusmark.h"
#include "focusringcheck.h"
#include "messagecatcher.h"
#include "modalrun.h"
#include "namefieldvalidator.h"
#include "tabchaincheck.h"
#include "testevents.h"

#include <functional>
#include <memory>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTextCodec>
#include <QTimer>
#include <QtTest>

namespace {

// A push button of `w` (or a check box, for QAbstractButton) by its text.
template<class Button = QPushButton> Button *buttonWithText(QWidget *w, const QString &text)
{
    for (Button *b : w->findChildren<Button *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

QWidget *keyTarget(QDialog &d)
{
    return d.focusWidget() ? d.focusWidget() : &d;
}

using Factory = std::function<QDialog *()>;

const QMap<QString, Factory> &factories()
{
    static const QMap<QString, Factory> map{
            {"CCAbout", [] { return new CCAbout("FW-2.3.4"); }},
            {"CCBridgeBox", [] { return new CCBridgeBox("Bridge CH1 and CH2?"); }},
            {"CCLinkBox", [] { return new CCLinkBox("Link CH3 with CH4?"); }},
            {"CCDelectFinishBox", [] { return new CCDelectFinishBox; }},
            {"CCSaveFinishBox", [] { return new CCSaveFinishBox; }},
            {"CCFactoryGoingBox", [] { return new CCFactoryGoingBox; }},
            {"CCMsgBoxChnName", [] { return new CCMsgBoxChnName("SUB"); }},
            {"CCResetEq", [] { return new CCResetEq; }},
            {"CCUsbLoading", [] { return new CCUsbLoading; }},
    };
    return map;
}

bool hasColourOtherThan(const QImage &img, const QRect &area, QRgb colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF))
                return true;
    return false;
}

// A stored name by its characters, each with the bytes it is stored as.
struct StoredName
{
    QStringList chars;
    QByteArrayList bytes;

    QString text() const { return chars.join(QString()); }
    QByteArray field() const { return bytes.join(); }
    int size() const { return int(field().size()); }
};

bool isUtf8(const QByteArray &bytes)
{
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

// A character of every UTF-8 length, marks, flags' letters and (where
// `controls`) control characters among them; never a U+FEFF or a joiner,
// which no stored name ends with.
QString randomChar(QRandomGenerator &rng, bool controls)
{
    static const QVector<QPair<char32_t, char32_t>> ranges{
            {0x20, 0x7E},       {0xA0, 0xFF},     {0x100, 0x17F},   {0x391, 0x3C9},
            {0x300, 0x36F},     {0x4E00, 0x4FFF}, {0x20AC, 0x20AC}, {0x1F1E6, 0x1F1FF},
            {0x1F600, 0x1F64F}, {0x01, 0x1F},     {0x7F, 0x9F}};
    const auto [from, to] = ranges.at(int(rng.bounded(ranges.size() - (controls ? 0 : 2))));
    const char32_t c = from + char32_t(rng.bounded(quint32(to - from + 1)));
    return QString::fromUcs4(&c, 1);
}

// A UTF-8 name of 1 to `width` bytes.
StoredName utf8Name(QRandomGenerator &rng, int width)
{
    StoredName name;
    const int target = 1 + int(rng.bounded(width));
    while (name.size() < target) {
        const QString c = randomChar(rng, true);
        if (name.size() + c.toUtf8().size() > width)
            break;
        name.chars << c;
        name.bytes << c.toUtf8();
    }
    return name;
}

// An earlier version's Latin-1 name of 1 to `width` bytes, not UTF-8: stray
// bytes among characters' UTF-8 bytes, a U+FEFF's and a joiner's among
// them, so that one letter less or more often leaves bytes that read as
// UTF-8, some with a character no view shows.
StoredName latin1Name(QRandomGenerator &rng, int width)
{
    for (;;) {
        QByteArray bytes;
        const int target = 1 + int(rng.bounded(width));
        while (bytes.size() < target) {
            const int kind = int(rng.bounded(6));
            if (kind < 2)
                bytes += char(1 + rng.bounded(255));
            else if (kind == 2)
                bytes += rng.bounded(2) ? "\xEF\xBB\xBF" : "\xE2\x80\x8D";
            else
                bytes += randomChar(rng, true).toUtf8();
        }
        bytes.truncate(target);
        if (isUtf8(bytes))
            continue;
        StoredName name;
        for (char b : bytes) {
            name.chars << QString(QChar(uchar(b)));
            name.bytes << QByteArray(1, b);
        }
        return name;
    }
}

} // namespace

class TestPopups : public QObject
{
    Q_OBJECT
private slots:
    void baseWindow();
    void titlePainting_data();
    void titlePainting();
    void titleBarFollowsWidth();
    void closeButtonStaysOnTheScreen_data();
    void closeButtonStaysOnTheScreen();
    void drag_data();
    void drag();
    void results_data();
    void results();
    void paintsAtSize_data();
    void paintsAtSize();
    void confirmTextCentred();
    void aboutShowsVersions();
    void chnName_data();
    void chnName();
    void chnNameFitsTheField_data();
    void chnNameFitsTheField();
    void keysConfirmTheName_data();
    void keysConfirmTheName();
    void keysPressTheFocusedButton_data();
    void keysPressTheFocusedButton();
    void nameEditsKeepTheOpenedForm_data();
    void nameEditsKeepTheOpenedForm();
    void resetFlags_data();
    void resetFlags();
    void loadingProgress_data();
    void loadingProgress();
    void loadingSlotFromSignal();
    void focusedControlsShowAMark_data();
    void focusedControlsShowAMark();
    void markFollowsTheKeyboard_data();
    void markFollowsTheKeyboard();
    void tabReachesEveryControl_data();
    void tabReachesEveryControl();
};

void TestPopups::baseWindow()
{
    CCPopupFrameless d;
    QCOMPARE(int(d.windowFlags()), 0x80B);
    QCOMPARE(d.titleBarHeight(), 30);
    QCOMPARE(d.titleBar()->parentWidget(), &d);
    QCOMPARE(d.titleBar()->closeButton()->size(), QSize(30, 30));
}

// A popup wider than its screen opens with its title strip's close button on
// the screen, as one that fits does.
void TestPopups::closeButtonStaysOnTheScreen_data()
{
    QTest::addColumn<int>("screens"); // the width: so many screen widths
    QTest::addColumn<int>("extra"); // and so many pixels
    QTest::newRow("narrower") << 1 << -300;
    QTest::newRow("200 px wider") << 1 << 200;
    QTest::newRow("twice as wide") << 2 << 0;
}

void TestPopups::closeButtonStaysOnTheScreen()
{
    QFETCH(int, screens);
    QFETCH(int, extra);
    CCPopupFrameless d;
    const QRect room = d.screen()->availableGeometry();
    d.setFixedSize(screens * room.width() + extra, 300);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    const QRect close(d.titleBar()->closeButton()->mapToGlobal(QPoint()),
                      d.titleBar()->closeButton()->size());
    QVERIFY2(room.contains(close),
             qPrintable(QStringLiteral("close button at %1,%2").arg(close.x()).arg(close.y())));
    QVERIFY(d.frameGeometry().top() >= room.top());
}

// The title is drawn only when it is non-empty and visible; the text is kept either way.
void TestPopups::titlePainting_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("callSetTitle");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("textDrawn");
    QTest::newRow("never set") << QString() << false << false << false;
    QTest::newRow("empty, visible") << QString() << true << true << false;
    QTest::newRow("text, hidden") << QString("Settings") << true << false << false;
    QTest::newRow("text, visible") << QString("Settings") << true << true << true;
}

void TestPopups::titlePainting()
{
    QFETCH(QString, title);
    QFETCH(bool, callSetTitle);
    QFETCH(bool, visible);
    QFETCH(bool, textDrawn);

    CCPopupFrameless d;
    d.resize(300, 120);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.titleBar()->repaint();
    const QColor bk(0x3C, 0x3C, 0x3C);
    d.setTitleBkColor(bk);
    d.setTitleTextColor(Qt::white);
    if (callSetTitle)
        d.setTitle(title, visible);
    QCOMPARE(d.titleBar()->title(), title);

    const QImage img = d.titleBar()->grab().toImage();
    QCOMPARE(img.size(), QSize(300, 30));
    // Everything left of the close button is bare background unless a title shows.
    QCOMPARE(hasColourOtherThan(img, QRect(0, 0, 270, 30), bk.rgb()), textDrawn);
    if (textDrawn) // the text starts 10 px in
        QVERIFY(!hasColourOtherThan(img, QRect(0, 0, 9, 30), bk.rgb()));
}

void TestPopups::titleBarFollowsWidth()
{
    CCPopupFrameless d;
    d.resize(300, 100);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    for (int width : {520, 180}) {
        d.resize(width, 100);
        d.titleBar()->repaint();
        QCOMPARE(d.titleBar()->geometry(), QRect(0, 0, width, 30));
        QCOMPARE(d.titleBar()->closeButton()->pos(), QPoint(width - 30, 0));
    }
}

// Drags go through the window as real input: the widget under the press decides.
void TestPopups::drag_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("moves");
    QTest::newRow("title bar, left") << "title" << int(Qt::LeftButton) << true;
    QTest::newRow("caption label, left") << "label" << int(Qt::LeftButton) << true;
    QTest::newRow("empty body, left") << "body" << int(Qt::LeftButton) << true;
    QTest::newRow("title bar, right") << "title" << int(Qt::RightButton) << false;
    QTest::newRow("title bar, middle") << "title" << int(Qt::MiddleButton) << false;
    QTest::newRow("push button, left") << "button" << int(Qt::LeftButton) << false;
    QTest::newRow("entry field, left") << "field" << int(Qt::LeftButton) << false;
    QTest::newRow("close button, left") << "close" << int(Qt::LeftButton) << false;
}

void TestPopups::drag()
{
    QFETCH(QString, where);
    QFETCH(int, button);
    QFETCH(bool, moves);

    CCMsgBoxChnName box("FL");
    box.move(200, 150);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QPoint start = box.pos();

    QWidget *target = nullptr;
    if (where == "title")
        target = box.titleBar();
    else if (where == "label")
        target = box.findChildren<QLabel *>().value(0);
    else if (where == "button")
        target = box.okButton();
    else if (where == "field")
        target = box.nameField();
    else if (where == "close")
        target = box.titleBar()->closeButton();
    QPoint press = target ? target->mapTo(&box, target->rect().center()) : QPoint(20, 200);
    if (where == "title")
        press = QPoint(60, 15);
    QCOMPARE(box.childAt(press) ? box.childAt(press) : &box, target ? target : &box);

    QWindow *win = box.windowHandle();
    const QPoint offset(-40, 10);
    const auto b = Qt::MouseButton(button);
    QTest::mousePress(win, b, Qt::NoModifier, press);
    QTest::mouseMove(win, press + offset);
    // Release where the cursor now is: window coordinates moved with the window.
    const QPoint releaseAt = box.pos() == start ? press + offset : press;
    QTest::mouseRelease(win, b, Qt::NoModifier, releaseAt);

    QCOMPARE(box.pos(), moves ? start + offset : start);
    box.done(QDialog::Rejected);
}

// Each box's result for its own buttons, the close button, Return/Enter and
// Escape.
void TestPopups::results_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expected");

    const QStringList all = factories().keys();
    for (const QString &box : all) {
        // Only the name box has an entry they confirm.
        const int confirm = box == "CCMsgBoxChnName" ? int(QDialog::Accepted) : StillOpen;
        QTest::newRow(qPrintable(box + ": Return")) << box << "key:Return" << confirm;
        QTest::newRow(qPrintable(box + ": Enter")) << box << "key:Enter" << confirm;
        QTest::newRow(qPrintable(box + ": Escape"))
                << box << "key:Escape" << int(QDialog::Rejected);
        if (box != "CCUsbLoading")
            QTest::newRow(qPrintable(box + ": close button"))
                    << box << "close" << int(QDialog::Rejected);
    }
    QTest::newRow("CCAbout: 退出") << "CCAbout"
                                   << "button:退出" << int(QDialog::Accepted);
    for (const char *box : {"CCBridgeBox", "CCLinkBox", "CCMsgBoxChnName", "CCResetEq"}) {
        QTest::newRow(qPrintable(QString(box) + ": 确定"))
                << box << "button:确定" << int(QDialog::Accepted);
        QTest::newRow(qPrintable(QString(box) + ": 取消"))
                << box << "button:取消" << int(QDialog::Rejected);
    }
    for (const char *box : {"CCDelectFinishBox", "CCSaveFinishBox", "CCFactoryGoingBox"})
        QTest::newRow(qPrintable(QString(box) + ": 确定"))
                << box << "button:确定" << int(QDialog::Accepted);
    QTest::newRow("CCUsbLoading: 取消") << "CCUsbLoading"
                                        << "button:取消" << int(QDialog::Rejected);
}

void TestPopups::results()
{
    QFETCH(QString, box);
    QFETCH(QString, action);
    QFETCH(int, expected);

    std::unique_ptr<QDialog> d(factories().value(box)());
    auto *popup = qobject_cast<CCPopupFrameless *>(d.get());
    std::unique_ptr<QSignalSpy> closePop;
    if (popup)
        closePop.reset(new QSignalSpy(popup, &CCPopupFrameless::closePop));
    QList<QSignalSpy *> clicks;
    for (QPushButton *b : d->findChildren<QPushButton *>())
        clicks << new QSignalSpy(b, &QPushButton::clicked);

    bool found = true;
    const int result = runModal(*d, [&] {
        if (action.startsWith("key:")) {
            static const QMap<QString, Qt::Key> keys{{"key:Return", Qt::Key_Return},
                                                     {"key:Enter", Qt::Key_Enter},
                                                     {"key:Escape", Qt::Key_Escape}};
            QTest::keyClick(keyTarget(*d), keys.value(action));
        } else if (action == "close") {
            QTest::mouseClick(popup->titleBar()->closeButton(), Qt::LeftButton);
        } else if (QPushButton *b = buttonWithText(d.get(), action.mid(7))) {
            QTest::mouseClick(b, Qt::LeftButton);
        } else {
            found = false;
        }
    });
    QVERIFY2(found, qPrintable(action));
    QCOMPARE(result, expected);
    if (popup)
        QCOMPARE(closePop->count(), action == "close" ? 1 : 0);
    if (action.startsWith("key:")) {
        // Keys never press a button on the user's behalf.
        for (QSignalSpy *spy : clicks)
            QCOMPARE(spy->count(), 0);
    }
    qDeleteAll(clicks);
}

void TestPopups::paintsAtSize_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("whiteTitle");
    QTest::newRow("CCAbout") << "CCAbout" << QSize(380, 210) << true;
    QTest::newRow("CCBridgeBox") << "CCBridgeBox" << QSize(480, 274) << true;
    QTest::newRow("CCLinkBox") << "CCLinkBox" << QSize(480, 274) << true;
    QTest::newRow("CCDelectFinishBox") << "CCDelectFinishBox" << QSize(440, 230) << true;
    QTest::newRow("CCSaveFinishBox") << "CCSaveFinishBox" << QSize(440, 230) << true;
    QTest::newRow("CCFactoryGoingBox") << "CCFactoryGoingBox" << QSize(440, 230) << true;
    QTest::newRow("CCMsgBoxChnName") << "CCMsgBoxChnName" << QSize(430, 274) << false;
    QTest::newRow("CCResetEq") << "CCResetEq" << QSize(408, 247) << true;
    QTest::newRow("CCUsbLoading") << "CCUsbLoading" << QSize(560, 240) << false;
}

void TestPopups::paintsAtSize()
{
    QFETCH(QString, box);
    QFETCH(QSize, size);
    QFETCH(bool, whiteTitle);

    QStringList warnings;
    QImage img;
    {
        MessageCatcher catcher(&warnings, MessageCatcher::WarningsOnly);
        std::unique_ptr<QDialog> d(factories().value(box)());
        QCOMPARE(d->size(), size);
        img = d->grab().toImage();
        // Every child lies inside the box.
        for (QWidget *child : d->findChildren<QWidget *>())
            if (child->isVisibleTo(d.get()) && child->parentWidget() == d.get())
                QVERIFY2(QRect(QPoint(), size).contains(child->geometry()),
                         qPrintable(child->metaObject()->className()));
    }
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    QCOMPARE(img.size(), size);
    if (box == "CCUsbLoading") {
        QCOMPARE(QColor(img.pixel(0, 0)), QColor(0x80, 0x80, 0x80));
        QCOMPARE(QColor(img.pixel(size.width() - 1, size.height() - 1)), QColor(0x80, 0x80, 0x80));
    } else {
        QCOMPARE(QColor(img.pixel(3, size.height() - 3)), QColor(0x22, 0x22, 0x22));
        QCOMPARE(QColor(img.pixel(3, 3)), whiteTitle ? QColor(Qt::white) : QColor(Qt::black));
    }
}

void TestPopups::confirmTextCentred()
{
    // A long caller text keeps its natural width and stays centred.
    CCBridgeBox box("Bridging joins CH1 and CH2 into one output. Continue?");
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.repaint();
    QLabel *text = box.textLabel();
    QCOMPARE(text->text(), QString("Bridging joins CH1 and CH2 into one output. Continue?"));
    QCOMPARE(text->y(), 130);
    QVERIFY(qAbs(text->geometry().center().x() - 240) <= 1);
    QVERIFY(text->width() >= text->sizeHint().width());

    // Names typed by users are shown as text, never interpreted as markup.
    CCLinkBox markup("<b>CH1</b>");
    QCOMPARE(markup.textLabel()->textFormat(), Qt::PlainText);
}

void TestPopups::aboutShowsVersions()
{
    CCAbout about("F5-1.07");
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    about.repaint();
    QCOMPARE(about.softwareVersion()->text(), QString("V1.0.2-241211"));
    QCOMPARE(about.firmwareVersion()->text(), QString("F5-1.07"));
    QCOMPARE(about.softwareCaption()->pos(), QPoint(10, 60));
    QCOMPARE(about.firmwareCaption()->pos(), QPoint(10, 100));
    // Values follow their captions 5 px apart, also after a retranslation.
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&about, &languageChange);
    about.repaint();
    QCOMPARE(about.softwareVersion()->x(), about.softwareCaption()->geometry().right() + 1 + 5);
    QCOMPARE(about.firmwareVersion()->x(), about.firmwareCaption()->geometry().right() + 1 + 5);
    QCOMPARE(about.exitButton()->pos(), QPoint(220, 160));
}

void TestPopups::chnName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("name");
    QTest::newRow("short name") << "Sub L"
                                << "确定" << int(QDialog::Accepted) << "Sub L";
    QTest::newRow("exactly six") << "Tweet1"
                                 << "确定" << int(QDialog::Accepted) << "Tweet1";
    QTest::newRow("seven letters") << "Tweeter"
                                   << "确定" << int(QDialog::Accepted) << "Tweeter";
    QTest::newRow("eleventh byte refused") << "Tweeter-LFX"
                                           << "确定" << int(QDialog::Accepted) << "Tweeter-LF";
    QTest::newRow("chinese, fourth refused") << "左前高音喇叭一"
                                             << "确定" << int(QDialog::Accepted) << "左前高";
    QTest::newRow("empty accepted") << ""
                                    << "确定" << int(QDialog::Accepted) << "";
    QTest::newRow("cancel") << "Mid"
                            << "取消" << int(QDialog::Rejected) << "Mid";
}

void TestPopups::chnName()
{
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(int, expected);
    QFETCH(QString, name);

    CCMsgBoxChnName box("FL-HI");
    QVERIFY(box.currentNameField()->isReadOnly());
    QCOMPARE(box.currentNameField()->text(), QString("FL-HI"));
    const int result = runModal(box, [&] {
        typeText(box.nameField(), typed);
        QTest::mouseClick(buttonWithText(&box, button), Qt::LeftButton);
    });
    QCOMPARE(result, expected);
    QCOMPARE(box.chnName(), name);
}

// The entry takes what the channel's 10-byte field holds and no more, whole
// characters only: what was there stays, what does not fit of the new input
// is dropped, so the name shown is the name stored.
void TestPopups::chnNameFitsTheField_data()
{
    QTest::addColumn<QString>("before"); // typed first
    QTest::addColumn<int>("cursor"); // then the cursor goes here; -1: stays at the end
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("paste"); // the input arrives at once
    QTest::addColumn<QString>("name");

    QTest::newRow("ten letters") << "" << -1 << "Tweeter-LF" << false << "Tweeter-LF";
    QTest::newRow("three CJK and one letter") << "" << -1 << "A左前高" << false << "A左前高";
    QTest::newRow("CJK cut before a character") << "" << -1 << "低音左前门高" << false << "低音左";
    QTest::newRow("two-byte letters") << "" << -1 << "ÄÖÜßéè" << false << "ÄÖÜßé";
    QTest::newRow("four-byte character kept whole")
            << "" << -1 << QString::fromUtf8("FL🔊🔊") << false << QString::fromUtf8("FL🔊🔊");
    QTest::newRow("four-byte character not split")
            << "" << -1 << QString::fromUtf8("FLX🔊🔊") << false << QString::fromUtf8("FLX🔊");
    QTest::newRow("paste cut at its end") << "" << -1 << "Subwoofer-Left" << true << "Subwoofer-";
    QTest::newRow("CJK paste cut whole") << "" << -1 << "低音左前门高" << true << "低音左";
    QTest::newRow("paste into the middle keeps the rest")
            << "Sub" << 0 << "左前高" << true << "左前Sub";
    QTest::newRow("typed into a full field") << "Tweeter-LF" << 3 << "X" << false << "Tweeter-LF";
    // A visible character goes whole or not at all: an accent with its
    // letter, a family with all its members, a flag with both its letters.
    const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D"
                                             "\U0001F466");
    QTest::newRow("accent pasted at the limit")
            << "" << -1 << QStringLiteral("ABCDEFGHIe\u0301") << true << "ABCDEFGHI";
    QTest::newRow("family cut whole") << "" << -1 << QStringLiteral("X") + family << true << "X";
    QTest::newRow("family that fits") << "" << -1 << family.left(2) + QStringLiteral("ABCDEF")
                                      << true << family.left(2) + QStringLiteral("ABCDEF");
    QTest::newRow("flag cut whole")
            << "" << -1 << QString::fromUtf8("ABC\U0001F1E9\U0001F1EA") << true << "ABC";
    // What no name holds never enters it.
    QTest::newRow("pasted zero") << "" << -1 << QStringLiteral("ab") + QChar(0) + "cd" << true
                                 << "abcd";
    QTest::newRow("control characters")
            << "" << -1 << QStringLiteral("a\tb\x1b\x7f\u0085c") << true << "abc";
    QTest::newRow("lone surrogates")
            << "" << -1 << QStringLiteral("ab") + QChar(0xD800) + "c" + QChar(0xDC00) + "d" << true
            << "abcd";
    QTest::newRow("zero pasted into the middle")
            << "Sub" << 0 << QStringLiteral("L") + QChar(0) + "R" << true << "LRSub";
    // What does not fit of the new text goes, never what was there: a mark
    // typed or pasted into a full entry takes no letter with it, and a
    // joiner whose partner does not fit goes with it.
    QTest::newRow("accent typed at the limit")
            << "ABCDEFGHIe" << -1 << QStringLiteral("\u0301") << false << "ABCDEFGHIe";
    QTest::newRow("Thai tone mark typed into a full field")
            << "abcdefghij" << -1 << QStringLiteral("\u0E48") << false << "abcdefghij";
    QTest::newRow("accent pasted into a full field")
            << "abcdefghij" << 4 << QStringLiteral("\u0301") << true << "abcdefghij";
    QTest::newRow("family typed past the limit")
            << "" << -1 << family << false << QString::fromUtf8("\U0001F468");
    QTest::newRow("family typed after a letter")
            << "X" << -1 << family << false << QString::fromUtf8("X\U0001F468");
    QTest::newRow("joiner typed last") << "" << -1 << QStringLiteral("ab\u200D") << false << "ab";
    // Stored as one text, though Qt's finder puts a boundary inside the
    // emoji's surrogate pair after a Thai letter.
    QTest::newRow("Thai letter and emoji")
            << "" << -1 << QString::fromUtf8("ก😀") << false << QString::fromUtf8("ก😀");
    // No name takes a U+FEFF.
    QTest::newRow("leading U+FEFF")
            << "" << -1 << QStringLiteral("\uFEFFAB") << true << QStringLiteral("AB");
    QTest::newRow("U+FEFF typed inside") << "AB" << 1 << QStringLiteral("\uFEFF") << false << "AB";
}

void TestPopups::chnNameFitsTheField()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, input);
    QFETCH(bool, paste);
    QFETCH(QString, name);

    CCMsgBoxChnName box("FL-HI");
    const int result = runModal(box, [&] {
        typeText(box.nameField(), before);
        if (cursor >= 0)
            box.nameField()->setCursorPosition(cursor);
        if (paste)
            box.nameField()->insert(input);
        else
            typeText(box.nameField(), input);
        QTest::mouseClick(box.okButton(), Qt::LeftButton);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(box.chnName(), name);
    const QByteArray field = utf8Field(box.chnName(), AppVarLimits::ChannelNameSize);
    QCOMPARE(fieldText(field.constData(), field.size()), name);
}

void TestPopups::keysConfirmTheName_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("result");
    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << 0 << int(QDialog::Accepted);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 0
                                  << int(QDialog::Accepted);
    QTest::newRow("Return on OK") << int(Qt::Key_Return) << 0 << 1 << int(QDialog::Accepted);
    QTest::newRow("Return on Cancel") << int(Qt::Key_Return) << 0 << 2 << int(QDialog::Rejected);
}

// A name typed, then Return or keypad Enter in the box's window: the entry
// finishes and the box closes with the name, as a click on its OK does; on a
// button reached by Tab the key presses that button.  The keys that follow
// go nowhere near the entry.
void TestPopups::keysConfirmTheName()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, tabs);
    QFETCH(int, result);
    CCMsgBoxChnName box("FL");
    QSignalSpy finished(box.nameField(), &QLineEdit::editingFinished);
    const int got = runModal(box, [&] {
        QApplication::setActiveWindow(&box);
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box.nameField()));
        QTest::keyClicks(box.nameField(), "Door");
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(box.windowHandle(), Qt::Key_Tab);
        QTest::keyClick(box.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!finished.isEmpty());
        if (box.isVisible())
            QTest::keyClick(box.windowHandle(), Qt::Key_A);
    });
    QCOMPARE(got, result);
    QCOMPARE(box.chnName(), QString("Door"));
}

void TestPopups::keysPressTheFocusedButton_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const QString &box : factories().keys()) {
        QTest::newRow(qPrintable(box + ": Return"))
                << box << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow(qPrintable(box + ": keypad Enter"))
                << box << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
}

// Every popup, the loading box among them, its window active and its first
// button reached by Tab: Return and keypad Enter typed in the window press
// that button, as Space does, and no other.
void TestPopups::keysPressTheFocusedButton()
{
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    std::unique_ptr<QDialog> d(factories().value(box)());
    const QList<QPushButton *> buttons = d->findChildren<QPushButton *>();
    QList<QSignalSpy *> clicks;
    for (QPushButton *b : buttons)
        clicks << new QSignalSpy(b, &QPushButton::clicked);
    const auto cleanUp = qScopeGuard([&] { qDeleteAll(clicks); });
    QPushButton *focused = nullptr;
    runModal(*d, [&] {
        QApplication::setActiveWindow(d.get());
        if (!QTest::qWaitForWindowActive(d.get()))
            return;
        for (int i = 0; i < 8 && !qobject_cast<QPushButton *>(QApplication::focusWidget()); ++i)
            QTest::keyClick(d->windowHandle(), Qt::Key_Tab);
        focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
        if (focused)
            QTest::keyClick(d->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    });
    QVERIFY2(focused, "Tab reaches no button");
    for (int i = 0; i < buttons.size(); ++i)
        QVERIFY2(clicks[i]->count() == (buttons[i] == focused ? 1 : 0),
                 qPrintable(QStringLiteral("\"%1\" pressed %2 times")
                                    .arg(buttons[i]->text())
                                    .arg(clicks[i]->count())));
}

// Any stored name, an earlier version's Latin-1 or UTF-8 (control
// characters, marks and four-byte characters among its letters), opened in
// a name entry over its field: each single deletion (Backspace behind a
// letter) and each letter typed that the name's form holds (a Latin-1 one
// into a Latin-1 name) is stored with exactly the edited letter's bytes
// gone or added, in the form the name was opened in, even where those bytes
// then read as UTF-8, while they read back as stored; Latin-1 letters that
// would read as UTF-8 with a character no view shows (a U+FEFF, a last
// joiner) go into UTF-8, and an edit the field then has no room for is
// refused whole, as a letter it has no room for is.  What is stored reads
// back, as the device's read-back and every view take it, as stored.
// Random names by fixed seeds, of a scene's and a channel's field.
void TestPopups::nameEditsKeepTheOpenedForm_data()
{
    QTest::addColumn<int>("width"); // the bytes a name takes
    QTest::addColumn<int>("size"); // the field's
    QTest::addColumn<quint32>("seed");
    QTest::newRow("scene name") << int(AppVarLimits::SceneNameText)
                                << int(AppVarLimits::SceneNameSize) << 0x5CE7Eu;
    QTest::newRow("channel name") << int(AppVarLimits::ChannelNameSize)
                                  << int(AppVarLimits::ChannelNameSize) << 0xC4A77u;
}

void TestPopups::nameEditsKeepTheOpenedForm()
{
    QFETCH(int, width);
    QFETCH(int, size);
    QFETCH(quint32, seed);
    QRandomGenerator rng(seed);
    QLineEdit entry;
    auto *validator = new NameFieldValidator(NameField{width}, &entry);
    entry.setValidator(validator);
    for (int n = 0; n < 80; ++n) {
        const bool latin1 = n % 2 == 0;
        const StoredName name = latin1 ? latin1Name(rng, width) : utf8Name(rng, width);
        const QByteArray stored = name.field().leftJustified(size, '\0');
        const QString shown = fieldText(stored.constData(), size);
        QCOMPARE(shown, name.text());
        // What an edit to `edited` leaves: its bytes where they fit and the
        // read-back keeps them; else (Latin-1 letters that would read as
        // UTF-8 no view shows whole) its UTF-8 bytes where they fit; else
        // the name unedited, the edit refused.
        const auto editOf = [&](StoredName edited) {
            const QByteArray bytes = edited.field();
            if (refitField(bytes.constData(), bytes.size(), bytes.size()) != bytes) {
                for (int i = 0; i < edited.chars.size(); ++i)
                    edited.bytes[i] = edited.chars.at(i).toUtf8();
            }
            return edited.size() <= width ? edited : name;
        };
        // What is wrong with the entry after an edit that should give `edited`.
        const auto fault = [&](const StoredName &edited) {
            const QByteArray field = nameField(entry.text(), width, stored);
            const QByteArray kept = edited.field();
            // As the device's read-back and every view take it: the bytes
            // stored, showing the entry's text wherever those bytes read as
            // its letters (not Latin-1 letters that read anew as UTF-8).
            const QByteArray back = refitField(field.constData(), field.size(), width);
            const QString shownBack = fieldText(back.constData(), back.size());
            const bool asLetters = !isUtf8(kept) || QString::fromUtf8(kept) == edited.text();
            if (entry.text() == edited.text() && field == kept.leftJustified(width, '\0')
                && validator->fitting(entry.text()) == fieldText(kept.constData(), kept.size())
                && back == field && validator->fitting(entry.text()) == shownBack
                && (!asLetters || shownBack == entry.text()))
                return QString();
            return QStringLiteral(" over %1: entry \"%2\", stored %3, not %4")
                    .arg(QString(name.field().toHex(' ')), entry.text(), QString(field.toHex(' ')),
                         QString(kept.toHex(' ')));
        };
        int offset = 0;
        for (int k = 0; k <= name.chars.size(); ++k) {
            if (k < name.chars.size()) {
                StoredName edited = name;
                edited.chars.removeAt(k);
                edited.bytes.removeAt(k);
                validator->open(&entry, shown, stored);
                entry.setCursorPosition(offset + name.chars.at(k).size());
                QTest::keyClick(&entry, Qt::Key_Backspace);
                const QString wrong = fault(editOf(edited));
                if (!wrong.isEmpty())
                    QFAIL(qPrintable(QStringLiteral("letter %1 deleted").arg(k) + wrong));
            }
            const int letter = rng.bounded(2) ? 0x20 + rng.bounded(0x5F) : 0xA0 + rng.bounded(0x60);
            const QString typed = latin1 ? QString(QChar(letter)) : randomChar(rng, false);
            const QByteArray typedBytes = latin1 ? typed.toLatin1() : typed.toUtf8();
            StoredName edited = name;
            edited.chars.insert(k, typed);
            edited.bytes.insert(k, typedBytes);
            validator->open(&entry, shown, stored);
            entry.setCursorPosition(offset);
            typeText(&entry, typed);
            const QString wrong = fault(editOf(edited));
            if (!wrong.isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1 typed at %2").arg(typed).arg(k) + wrong));
            if (k < name.chars.size())
                offset += name.chars.at(k).size();
        }
    }
}

// Clicks on "current" (c) and "all" (a) in order, then OK.
void TestPopups::resetFlags_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("currentTicked");
    QTest::addColumn<bool>("allTicked");
    QTest::newRow("untouched") << "" << 1 << true << false;
    QTest::newRow("untick current") << "c" << 0 << false << false;
    QTest::newRow("tick all") << "a" << 2 << false << true;
    QTest::newRow("tick then untick all") << "aa" << 0 << false << false;
    QTest::newRow("all, then current") << "ac" << 1 << true << false;
    QTest::newRow("none, then current") << "cc" << 1 << true << false;
    QTest::newRow("none, then all") << "ca" << 2 << false << true;
}

void TestPopups::resetFlags()
{
    QFETCH(QString, clicks);
    QFETCH(int, flags);
    QFETCH(bool, currentTicked);
    QFETCH(bool, allTicked);

    CCResetEq box;
    QCOMPARE(box.resetFlags(), 1);
    const int result = runModal(box, [&] {
        for (QChar c : clicks)
            QTest::mouseClick(c == 'c' ? box.currentChannelBox() : box.allChannelsBox(),
                              Qt::LeftButton, Qt::NoModifier, QPoint(7, 15));
        QCOMPARE(box.resetFlags(), flags);
        box.okButton()->click();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(box.resetFlags(), flags);
    QCOMPARE(box.currentChannelBox()->isChecked(), currentTicked);
    QCOMPARE(box.allChannelsBox()->isChecked(), allTicked);
}

void TestPopups::loadingProgress_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("barValue");
    QTest::newRow("start") << QList<int>() << StillOpen << 1;
    QTest::newRow("98 stays") << QList<int>{10, 50, 98} << StillOpen << 98;
    QTest::newRow("99 ends") << QList<int>{10, 99} << int(QDialog::Accepted) << 99;
    QTest::newRow("beyond the bar ends") << QList<int>{100} << int(QDialog::Accepted) << 99;
    QTest::newRow("later values keep the result")
            << QList<int>{99, 40} << int(QDialog::Accepted) << 40;
    QTest::newRow("below the bar") << QList<int>{-3} << StillOpen << 0;
}

void TestPopups::loadingProgress()
{
    QFETCH(QList<int>, values);
    QFETCH(int, expected);
    QFETCH(int, barValue);

    CCUsbLoading box;
    QCOMPARE(box.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
    QCOMPARE(box.progressBar()->minimum(), 0);
    QCOMPARE(box.progressBar()->maximum(), 99);
    QVERIFY(!box.progressBar()->isTextVisible());
    const int result = runModal(box, [&] {
        for (int v : values)
            box.setProgress(v);
    });
    QCOMPARE(result, expected);
    QCOMPARE(box.progressBar()->value(), barValue);
}

void TestPopups::loadingSlotFromSignal()
{
    // The windows feed progress from queued signals while exec() runs.
    CCUsbLoading box;
    QTimer feeder;
    int step = 0;
    connect(&feeder, &QTimer::timeout, &box,
            [&] { QMetaObject::invokeMethod(&box, "onProgress", Q_ARG(int, step += 33)); });
    feeder.start(0);
    QCOMPARE(box.exec(), int(QDialog::Accepted));
    QCOMPARE(step, 99);
}

namespace {

// Shows `d` as the active window, as a box the user is to answer is.
bool shownActive(QDialog &d)
{
    d.show();
    QApplication::setActiveWindow(&d);
    return QTest::qWaitForWindowActive(&d);
}

} // namespace

void TestPopups::focusedControlsShowAMark_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("control");
    const QList<QPair<QString, QStringList>> rows{
            {"CCAbout", {"退出"}},
            {"CCBridgeBox", {"确定", "取消"}},
            {"CCDelectFinishBox", {"确定"}},
            {"CCMsgBoxChnName", {"确定", "取消"}},
            {"CCResetEq", {"重置所选通道的EQ", "重置所有通道的EQ", "确定", "取消"}},
            {"CCUsbLoading", {"取消"}},
    };
    for (const auto &row : rows)
        for (const QString &control : row.second)
            QTest::newRow(qPrintable(row.first + ": " + control)) << row.first << control;
}

// Each control of the message boxes, reached by Tab, shows it has the focus
// in the box's pixels.
void TestPopups::focusedControlsShowAMark()
{
    QFETCH(QString, box);
    QFETCH(QString, control);
    FocusMark::follow();
    std::unique_ptr<QDialog> d(factories().value(box)());
    QVERIFY(shownActive(*d));
    QWidget *c = buttonWithText<QAbstractButton>(d.get(), control);
    QVERIFY(c);
    const QString fault = FocusRingCheck::tabbedMarkFault(c);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestPopups::markFollowsTheKeyboard_data()
{
    // What is done to a box's "OK" in turn, and whether it shows the mark after each.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<bool>>("marked");
    QTest::newRow("a press takes it away, a key brings it back")
            << QStringList{"Tab", "press", "key"} << QList<bool>{true, false, true};
    QTest::newRow("a modifier alone brings nothing back")
            << QStringList{"Tab", "press", "Shift"} << QList<bool>{true, false, false};
    QTest::newRow("focus given by the program follows the keyboard")
            << QStringList{"Tab", "other focus", "press", "other focus"}
            << QList<bool>{true, true, false, false};
    // A control that hides after a click hands the focus on as Tab would.
    QTest::newRow("focus handed on as by Tab after a press shows nothing")
            << QStringList{"Tab", "press", "handed on", "key"}
            << QList<bool>{true, false, false, true};
    QTest::newRow("minimised and restored, the mark comes back")
            << QStringList{"Tab", "minimise and restore"} << QList<bool>{true, true};
    QTest::newRow("hidden and shown, the mark comes back")
            << QStringList{"Tab", "hide and show"} << QList<bool>{true, true};
    QTest::newRow("minimised after a press, no mark comes")
            << QStringList{"Tab", "press", "minimise and restore"}
            << QList<bool>{true, false, false};
}

// The mark shows from a key press until the next mouse press, whatever the
// reason of a focus move, so the mouse's look is what it was.
void TestPopups::markFollowsTheKeyboard()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<bool>, marked);
    FocusMark::follow();
    CCBridgeBox d(QStringLiteral("Bridge CH1 and CH2?"));
    QVERIFY(shownActive(d));
    QWidget *ok = buttonWithText(&d, QStringLiteral("确定"));
    QWidget *cancel = buttonWithText(&d, QStringLiteral("取消"));
    // Presses land on the box's body, clear of its buttons.
    const QPoint body(20, d.height() - 20);
    cancel->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(&d, Qt::LeftButton, Qt::NoModifier, body);
    cancel->clearFocus();
    const QImage plain = FocusRingCheck::grabOf(ok);
    for (int i = 0; i < steps.size(); ++i) {
        const QString &step = steps[i];
        if (step == "Tab") {
            cancel->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(cancel, Qt::Key_Tab);
        } else if (step == "press") {
            QTest::mouseClick(&d, Qt::LeftButton, Qt::NoModifier, body);
        } else if (step == "key") {
            QTest::keyClick(ok, Qt::Key_A);
        } else if (step == "Shift") {
            QTest::keyPress(ok, Qt::Key_Shift);
            QTest::keyRelease(ok, Qt::Key_Shift);
        } else if (step == "other focus") {
            cancel->setFocus(Qt::OtherFocusReason);
            ok->setFocus(Qt::OtherFocusReason);
        } else if (step == "handed on") {
            cancel->setFocus(Qt::OtherFocusReason);
            ok->setFocus(Qt::TabFocusReason);
        } else if (step == "minimise and restore") {
            d.setWindowState(Qt::WindowMinimized);
            QCoreApplication::processEvents();
            d.setWindowState(Qt::WindowNoState);
            QVERIFY(shownActive(d));
        } else if (step == "hide and show") {
            d.hide();
            QCoreApplication::processEvents();
            QVERIFY(shownActive(d));
        }
        QCOMPARE(QApplication::focusWidget(), ok);
        const QString fault = FocusRingCheck::ringFault(plain, FocusRingCheck::grabOf(ok));
        QVERIFY2(fault.isEmpty() == marked[i],
                 qPrintable(QStringLiteral("after %1: %2")
                                    .arg(step, fault.isEmpty() ? "marked" : fault)));
    }
}

void TestPopups::tabReachesEveryControl_data()
{
    QTest::addColumn<QString>("box");
    for (const QString &box : factories().keys())
        QTest::newRow(qPrintable(box)) << box;
    QTest::newRow("CCPasswordInputBox") << QStringLiteral("CCPasswordInputBox");
}

// Tab from no focus reaches every control of a box that a mouse can use,
// and each kind of them shows the mark.
void TestPopups::tabReachesEveryControl()
{
    QFETCH(QString, box);
    FocusMark::follow();
    std::unique_ptr<QDialog> d(box == QLatin1String("CCPasswordInputBox")
                                       ? new CCPasswordInputBox
                                       : factories().value(box)());
    QVERIFY(shownActive(*d));
    const QString fault = TabChainCheck::chainFault(d.get());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(TestPopups)
#include "tst_popups.moc"
