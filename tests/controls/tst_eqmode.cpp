/*
 * Drives the equaliser's button strip, its reset box and the bypass indicator of a band, and
 * checks what they show and what they announce. Signal spies separate a user's click, which has to
 * emit, from a state set by the program, which has to stay silent but still change what the next
 * click sends. The indicator's look is read back from rendered pixels through lookOf. The reset
 * box blocks the click that opens it, so whenResetBoxOpens has to be armed before that click.
 */
#include "cceqgainshootthrough.h"
#include "ccequilibrium.h"
#include "ccequilibriumbtns.h"
#include "ccreseteq.h"

#include <functional>
#include <QCheckBox>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {

enum Look { Bypassed, Zero, Active };

// The indicator's centre colour tells the three looks apart.
Look lookOf(CCEQGainShootThrough &through)
{
    through.resize(30, 20);
    // The image is dropped: grabbing the whole widget makes the pending resize take effect before
    // the radio button is grabbed on its own.
    through.grab();
    const QImage img = through.radioButton()->grab().toImage();
    const QColor c = img.pixelColor(img.width() / 2 - 1, img.height() / 2);
    if (c.red() > 230 && c.green() > 230 && c.blue() > 230)
        return Bypassed;
    if (c.red() > 200 && c.green() > 70 && c.green() < 130 && c.blue() < 40)
        return Active;
    if (qAbs(c.red() - 51) < 8 && qAbs(c.green() - 49) < 8 && qAbs(c.blue() - 49) < 8)
        return Zero;
    qWarning() << "unexpected indicator colour" << c.name();
    return Look(-1);
}

// Answers the reset box once it is up; gives up (and rejects) after 2 s.
void whenResetBoxOpens(std::function<void(CCResetEq *)> act, int tries = 200)
{
    // The first look plus 200 retries, 10 ms apart, make the 2 s. The lambda holds copies of act
    // and tries because this function has returned by the time the timer fires.
    QTimer::singleShot(10, [act, tries] {
        if (auto *box = qobject_cast<CCResetEq *>(QApplication::activeModalWidget())) {
            act(box);
            return;
        }
        if (tries > 0)
            whenResetBoxOpens(act, tries - 1);
    });
}

} // namespace

// QFETCH and addColumn need this for Look, and the macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Look)

class TstEqMode : public QObject
{
    Q_OBJECT
private slots:
    // Rows expect the debug lines of korvex.control.
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("korvex.control.debug=true"));
    }
    void modeButtonToggles();
    void throughButtonToggles();
    void throughSetFromOutsideIsSilent();
    void resetAsksForChannels_data();
    void resetAsksForChannels();
    void togglesKeepStateAcrossLanguageChange();
    void buttonLayout_data();
    void buttonLayout();
    void cornerRounded();

    void bypassLook_data();
    void bypassLook();
    void bypassClickAnnouncesOnlyUserChanges();
};

// One emission per click, true first and false on the way back. The label changes along with the
// state, so after the click that sends true it reads as the graphic equaliser.
void TstEqMode::modeButtonToggles()
{
    CCEquilibrium strip;
    QSignalSpy spy(&strip, &CCEquilibrium::graphOrParamEq);
    QPushButton *b = strip.buttons->paramButton;
    QCOMPARE(b->text(), QStringLiteral("参数均衡"));
    b->click();
    QCOMPARE(b->text(), QStringLiteral("图示均衡"));
    b->click();
    QCOMPARE(b->text(), QStringLiteral("参数均衡"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
}

// Here the label names what the next click will do, and the argument runs against the button:
// switching through on sends false, switching it off sends true.
void TstEqMode::throughButtonToggles()
{
    CCEquilibrium strip;
    QSignalSpy spy(&strip, &CCEquilibrium::saveRestoreAllGain);
    QPushButton *b = strip.buttons->throughButton;
    QCOMPARE(b->text(), QStringLiteral("直通均衡"));
    b->click();
    QCOMPARE(b->text(), QStringLiteral("恢复均衡"));
    b->click();
    QCOMPARE(b->text(), QStringLiteral("直通均衡"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toBool(), false); // through on: save and bypass all
    QCOMPARE(spy.at(1).at(0).toBool(), true); // restore
}

void TstEqMode::throughSetFromOutsideIsSilent()
{
    CCEquilibrium strip;
    QSignalSpy spy(&strip, &CCEquilibrium::saveRestoreAllGain);
    // The test emits the strip's own signal in place of the program. The label has to follow, yet
    // nothing may be announced, or the program would hear its own setting back.
    emit strip.eqThroughFromEnv(true);
    QCOMPARE(strip.buttons->throughButton->text(), QStringLiteral("恢复均衡"));
    QVERIFY(spy.isEmpty());
    strip.buttons->throughButton->click();
    // The click starts from the state set outside, so it restores and sends true. takeFirst also
    // empties the spy for the isEmpty check at the end.
    QCOMPARE(spy.takeFirst().at(0).toBool(), true);

    emit strip.eqThroughFromEnv(true);
    emit strip.eqThroughFromEnv(false);
    QCOMPARE(strip.buttons->throughButton->text(), QStringLiteral("直通均衡"));
    QVERIFY(spy.isEmpty());
}

// The box opens with the current channel ticked, as plain OK gives 1 and one click on that box
// gives nothing. Ticking all channels has to give 2 and not 3, so the current channel's tick must
// drop out.
void TstEqMode::resetAsksForChannels_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("flags"); // 0: nothing announced

    QTest::newRow("current channel") << QByteArray("ok") << 1;
    QTest::newRow("all channels") << QByteArray("all") << 2;
    QTest::newRow("neither ticked") << QByteArray("none") << 0;
    QTest::newRow("cancelled") << QByteArray("cancel") << 0;
}

void TstEqMode::resetAsksForChannels()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, flags);

    CCEquilibrium strip;
    strip.show();
    QSignalSpy spy(&strip, &CCEquilibrium::resetChnEq);
    bool answered = false;
    // Capturing by reference works because the reset button's click below does not return before
    // the box is closed. An answer of ok matches none of the branches and presses OK on the box as
    // it opened.
    whenResetBoxOpens([&](CCResetEq *box) {
        answered = true;
        if (answer == "cancel") {
            box->cancelButton()->click();
            return;
        }
        if (answer == "all")
            box->allChannelsBox()->click();
        else if (answer == "none")
            box->currentChannelBox()->click();
        box->okButton()->click();
    });
    strip.buttons->resetButton->click();
    // Without this check the two rows that expect no signal would also pass if the box had not
    // opened.
    QVERIFY(answered);
    QCOMPARE(spy.count(), flags ? 1 : 0);
    if (flags)
        QCOMPARE(spy.first().at(0).toInt(), flags);
    QVERIFY(!strip.findChild<CCResetEq *>());
}

void TstEqMode::togglesKeepStateAcrossLanguageChange()
{
    CCEquilibrium strip;
    strip.buttons->paramButton->click();
    strip.buttons->throughButton->click();

    QTranslator en;
    QVERIFY(en.load(QStringLiteral(":/language/korvex_en.qm")));
    QCoreApplication::installTranslator(&en);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(strip.buttons->paramButton->text(), QStringLiteral("Graphic EQ"));
    QCOMPARE(strip.buttons->resetButton->text(), QStringLiteral("Reset EQ"));
    QCOMPARE(strip.buttons->throughButton->text(), QStringLiteral("Restore EQ"));

    QSignalSpy mode(&strip, &CCEquilibrium::graphOrParamEq);
    QSignalSpy through(&strip, &CCEquilibrium::saveRestoreAllGain);
    strip.buttons->paramButton->click();
    strip.buttons->throughButton->click();
    // The clicks undo the earlier ones, hence false and true: the language change must not have
    // reset the switches behind the labels.
    QCOMPARE(mode.takeFirst().at(0).toBool(), false);
    QCOMPARE(through.takeFirst().at(0).toBool(), true);
    QCOMPARE(strip.buttons->paramButton->text(), QStringLiteral("Parametric EQ"));
    QCOMPARE(strip.buttons->throughButton->text(), QStringLiteral("Bypass EQ"));

    QCoreApplication::removeTranslator(&en);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(strip.buttons->throughButton->text(), QStringLiteral("直通均衡"));
}

// The button height is row - 5 with a ceiling of 35: a row of 30 gives 25, 40 gives 35, and 126
// would give 121 but stays at 35.
void TstEqMode::buttonLayout_data()
{
    QTest::addColumn<QSize>("strip");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("buttonHeight");

    // buttons column = strip - 10; row = (column height - 10) / 3
    QTest::newRow("short") << QSize(110, 110) << 30 << 25;
    QTest::newRow("row - 5 = 35") << QSize(110, 140) << 40 << 35;
    QTest::newRow("tall keeps 35") << QSize(110, 400) << 126 << 35;
}

void TstEqMode::buttonLayout()
{
    QFETCH(QSize, strip);
    QFETCH(int, row);
    QFETCH(int, buttonHeight);

    CCEquilibrium eq;
    eq.resize(strip);
    eq.grab();
    eq.buttons->grab();
    QCOMPARE(eq.buttons->geometry(), QRect(QPoint(5, 5), strip - QSize(10, 10)));
    const int w = strip.width() - 20;
    QCOMPARE(eq.buttons->paramButton->geometry(), QRect(5, 10, w, buttonHeight));
    QCOMPARE(eq.buttons->resetButton->geometry(), QRect(5, row + 10, w, buttonHeight));
    QCOMPARE(eq.buttons->throughButton->geometry(), QRect(5, 2 * row + 10, w, buttonHeight));
}

// The bottom-right corner is cut round into the window's background: a disc
// of radius 10 centred 11 pixels in from both edges.
void TstEqMode::cornerRounded()
{
    CCEquilibrium eq;
    eq.resize(110, 110);
    const QImage img = eq.grab().toImage();
    const QColor body(0x33, 0x33, 0x33);
    // At 110 by 110 the disc is centred on (99, 99). Pixel (109, 109) is about 14.1 away and shows
    // the background; (107, 101) is about 8.2 away and keeps the body colour, as does (109, 50),
    // which lies above the corner.
    QCOMPARE(img.pixelColor(109, 109), QColor(0x26, 0x25, 0x25));
    QCOMPARE(img.pixelColor(107, 101), body);
    QCOMPARE(img.pixelColor(101, 107), body);
    QCOMPARE(img.pixelColor(109, 50), body);
}

// Gains count as zero at 0.04 dB and as active from 0.05 dB, but the scale is held to 0.5 itself:
// by 15 - 30 * scale, 0.5000001 is a mere -0.000003 dB and still active.
void TstEqMode::bypassLook_data()
{
    QTest::addColumn<QByteArray>("op");
    QTest::addColumn<double>("value");
    QTest::addColumn<Look>("look");

    QTest::newRow("start") << QByteArray() << 0.0 << Zero;
    QTest::newRow("gain 0.04 dB") << QByteArray("gain") << 0.04 << Zero;
    QTest::newRow("gain -0.04 dB") << QByteArray("gain") << -0.04 << Zero;
    QTest::newRow("gain 0.05 dB") << QByteArray("gain") << 0.05 << Active;
    QTest::newRow("gain -3 dB") << QByteArray("gain") << -3.0 << Active;
    QTest::newRow("scale 0.5") << QByteArray("scale") << 0.5 << Zero;
    QTest::newRow("scale 0.5000001") << QByteArray("scale") << 0.5000001 << Active;
    QTest::newRow("not zero") << QByteArray("isZero") << 0.0 << Active;
    QTest::newRow("bypassed at 0 dB") << QByteArray("bypass") << 1.0 << Bypassed;
    QTest::newRow("bypassed stays white at 6 dB") << QByteArray("bypass+gain") << 6.0 << Bypassed;
    QTest::newRow("reset after bypass and gain") << QByteArray("reset") << 0.0 << Zero;
    QTest::newRow("setCheckStatus changes nothing") << QByteArray("check") << 1.0 << Active;
}

void TstEqMode::bypassLook()
{
    QFETCH(QByteArray, op);
    QFETCH(double, value);
    QFETCH(Look, look);

    CCEQGainShootThrough through;
    // The spy covers every branch below, since a value set by the program must not be announced as
    // a user's bypass.
    QSignalSpy spy(&through, &CCEQGainShootThrough::eqBypass);
    if (op == "gain") {
        through.onGainChange(value);
    } else if (op == "scale") {
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression("^CCEQGainShootThrough::onScaleChange scale:"));
        through.onScaleChange(value);
    } else if (op == "isZero") {
        through.setIsZero(false);
    } else if (op == "bypass") {
        through.onBypassChange(true);
    } else if (op == "bypass+gain") {
        through.onBypassChange(true);
        through.onGainChange(value);
    } else if (op == "reset") {
        through.onBypassChange(true);
        through.onGainChange(4);
        // ignoreMessage has to come before the call: it swallows the line and also fails the row
        // if the line does not arrive.
        QTest::ignoreMessage(QtDebugMsg, "CCEQGainShootThrough::onEqReset");
        through.onEqReset();
        QVERIFY(!through.isBypassed());
    } else if (op == "check") {
        through.onGainChange(2);
        through.setCheckStatus(true);
        QVERIFY(!through.radioButton()->isChecked());
    }
    QCOMPARE(lookOf(through), look);
    QVERIFY(spy.isEmpty());
}

// Two clicks go on and off with one signal apiece; then the program sets bypass silently, and the
// third click must send false because it starts from that state.
void TstEqMode::bypassClickAnnouncesOnlyUserChanges()
{
    CCEQGainShootThrough through;
    through.resize(30, 20);
    through.show();
    through.grab();
    QSignalSpy spy(&through, &CCEQGainShootThrough::eqBypass);
    QSignalSpy never(&through, &CCEQGainShootThrough::eqGainReset);
    QRadioButton *radio = through.radioButton();
    QCOMPARE(radio->geometry(), QRect(8, 0, 14, 14));
    QCOMPARE(radio->focusPolicy(), Qt::NoFocus);

    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(7, 7));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(lookOf(through), Bypassed);
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(7, 7));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    QCOMPARE(lookOf(through), Zero);

    through.onBypassChange(true);
    QCOMPARE(spy.count(), 2);
    // The next click goes on from the state the band row set.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(7, 7));
    QCOMPARE(spy.at(2).at(0).toBool(), false);
    QVERIFY(never.isEmpty());
}

QTEST_MAIN(TstEqMode)
#include "tst_eqmode.moc"
