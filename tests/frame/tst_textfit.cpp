#include "appfonts.h"
#include "apptranslator.h"
#include "ccabout.h"
#include "ccbridgebox.h"
#include "ccdelectfinishbox.h"
#include "ccdeletescene.h"
#include "ccfactorygoingbox.h"
#include "ccframeless.h"
#include "ccg9config.h"
#include "cclinkbox.h"
#include "ccloadersinglesceneonmachine.h"
#include "ccmsgboxchnname.h"
#include "ccpasswordinputbox.h"
#include "ccpopscene.h"
#include "ccreseteq.h"
#include "ccsavefinishbox.h"
#include "ccsavesinglescenetomachine.h"
#include "cctitlebar.h"
#include "ccusbloading.h"
#include "popupstyle.h"

#include <functional>
#include <memory>
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QRawFont>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>

// No text is cut off in any of the seven languages: every label's, button's,
// check box's and combo box item's text fits its widget's contents, and every
// such widget lies inside its window.
class TestTextFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void textsFit_data();
    void textsFit();
    void cjkGlyphsResolve_data();
    void cjkGlyphsResolve();
};

using Build = std::function<QWidget *()>;
Q_DECLARE_METATYPE(Build)

void TestTextFit::initTestCase()
{
    installAppFonts(*qApp);
}

void TestTextFit::textsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Build>("build");
    const QList<QPair<const char *, Build>> surfaces{
            {"title bar",
             [] {
                 auto *frame = new CCFrameless;
                 frame->resize(1280, 800);
                 return frame;
             }},
            {"settings dialog", [] { return new CCG9Config(nullptr, true); }},
            {"scene dialog", [] { return new CCPopScene; }},
            {"load scene list", [] { return new CCLoaderSingleSceneOnMachine; }},
            {"save scene list", [] { return new CCSaveSingleSceneToMachine; }},
            {"delete scene list", [] { return new CCDeleteScene; }},
            {"about box", [] { return new CCAbout(QStringLiteral("V1.0.0-EMU")); }},
            {"bridge box", [] { return new CCBridgeBox(QStringLiteral("CH1 + CH2")); }},
            {"link box", [] { return new CCLinkBox(QStringLiteral("CH1, CH2, CH3")); }},
            {"delete finished", [] { return new CCDelectFinishBox; }},
            {"save finished", [] { return new CCSaveFinishBox; }},
            {"factory reset", [] { return new CCFactoryGoingBox; }},
            {"channel name", [] { return new CCMsgBoxChnName(QStringLiteral("CH10")); }},
            {"EQ reset", [] { return new CCResetEq; }},
            {"password", [] { return new CCPasswordInputBox; }},
            {"loading", [] { return new CCUsbLoading; }},
    };
    for (const char *code : {"cn", "en", "de", "fr", "it", "sp", "kr"}) {
        for (const auto &s : surfaces)
            QTest::addRow("%s %s", code, s.first) << QString::fromLatin1(code) << s.second;
    }
}

void TestTextFit::textsFit()
{
    QFETCH(QString, language);
    QFETCH(Build, build);
    QTranslator translator;
    QVERIFY(translator.load(translationFile(language)));
    QCoreApplication::installTranslator(&translator);
    std::unique_ptr<QWidget> window(build());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->repaint(); // places the children
    QStringList cut;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window.get()))
            continue;
        const QString name
                = QStringLiteral("%1 \"%2\"")
                          .arg(QLatin1String(w->metaObject()->className()),
                               qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w)->text()
                                       : qobject_cast<QAbstractButton *>(w)
                                       ? qobject_cast<QAbstractButton *>(w)->text()
                                       : qobject_cast<QComboBox *>(w)
                                       ? qobject_cast<QComboBox *>(w)->currentText()
                                       : w->objectName());
        if (const int missing = PopupStyle::textShortfall(w))
            cut << name + QStringLiteral(" lacks %1 px").arg(missing);
        if (w->parentWidget() == window.get() && !window->rect().contains(w->geometry()))
            cut << name + QStringLiteral(" lies outside its window");
    }
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void TestTextFit::cjkGlyphsResolve_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Chinese") << QStringLiteral("场景管理 简体中文");
    QTest::newRow("Korean") << QStringLiteral("장면 관리 한국어");
}

// Roboto has no CJK glyphs; the font the toolkit falls back to must have them.
void TestTextFit::cjkGlyphsResolve()
{
    QFETCH(QString, text);
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(12);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int resolved = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        for (quint32 glyph : run.glyphIndexes())
            QVERIFY2(glyph != 0, qPrintable(raw.familyName() + " lacks a glyph"));
        resolved += run.glyphIndexes().size();
    }
    QCOMPARE(resolved, text.size());
    for (const QChar ch : text) {
        bool found = false;
        for (const QGlyphRun &run : layout.glyphRuns())
            found = found || run.rawFont().supportsCharacter(ch);
        QVERIFY2(found, qPrintable(QStringLiteral("no font has U+%1").arg(ch.unicode(), 4, 16)));
    }
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
