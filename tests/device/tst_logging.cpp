/*
 * Checks the logging categories: debug output is off by default, info and warnings are on, and a
 * filter rule switches on the categories it matches. The rows hold the category functions
 * themselves, and a message handler collects what gets through into the list `logged`. Filter
 * rules are global to the process, so init and cleanup reset them around each row.
 */
#include "logging.h"

#include <QLoggingCategory>
#include <QtTest>

namespace {
QStringList logged;
// Qt takes a plain function as message handler, with no room for context, so the messages go to a
// list at file level.
void keep(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    logged << msg;
}
} // namespace

using Category = const QLoggingCategory &(*)();
Q_DECLARE_METATYPE(Category)

// The tool's diagnostics are quiet at debug level until a rule switches a
// category on, as QT_LOGGING_RULES does; warnings always show.
class TestLogging : public QObject
{
    Q_OBJECT
private slots:
    void init() { QLoggingCategory::setFilterRules(QString()); }
    void cleanup() { QLoggingCategory::setFilterRules(QString()); }
    void debugOffByDefault_data();
    void debugOffByDefault();
    void ruleSwitchesOneCategory();
};

void TestLogging::debugOffByDefault_data()
{
    QTest::addColumn<Category>("category");
    QTest::addColumn<QString>("name");
    QTest::newRow("usb") << Category(&lcUsb) << "korvex.usb";
    QTest::newRow("scene") << Category(&lcScene) << "korvex.scene";
    QTest::newRow("app") << Category(&lcApp) << "korvex.app";
    QTest::newRow("frame") << Category(&lcFrame) << "korvex.frame";
    QTest::newRow("control") << Category(&lcControl) << "korvex.control";
    QTest::newRow("chart") << Category(&lcChart) << "korvex.chart";
    QTest::newRow("panel") << Category(&lcPanel) << "korvex.panel";
    QTest::newRow("window") << Category(&lcWindow) << "korvex.window";
    QTest::newRow("emulator") << Category(&lcEmulator) << "korvex.emulator";
}

void TestLogging::debugOffByDefault()
{
    QFETCH(Category, category);
    QFETCH(QString, name);
    const QLoggingCategory &c = category();
    QCOMPARE(QString::fromLatin1(c.categoryName()), name);
    QVERIFY(!c.isDebugEnabled());
    QVERIFY(c.isInfoEnabled());
    QVERIFY(c.isWarningEnabled());

    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keep);
    qCDebug(category) << "quiet";
    qCWarning(category) << "shown";
    // Put back before the comparison, because a failing QCOMPARE returns at once and would leave
    // this handler installed for the tests that follow.
    qInstallMessageHandler(previous);
    QCOMPARE(logged, QStringList{QStringLiteral("shown")});
}

void TestLogging::ruleSwitchesOneCategory()
{
    QLoggingCategory::setFilterRules(QStringLiteral("korvex.usb.debug=true"));
    QVERIFY(lcUsb().isDebugEnabled());
    QVERIFY(!lcWindow().isDebugEnabled());
    // Replaces the earlier rule instead of adding to it. The star matches whatever follows
    // "korvex.", so categories not named in the rule come on too.
    QLoggingCategory::setFilterRules(QStringLiteral("korvex.*.debug=true"));
    QVERIFY(lcWindow().isDebugEnabled());
    QVERIFY(lcChart().isDebugEnabled());
}

QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
