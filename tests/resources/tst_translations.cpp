/*
 * Runs lupdate over the sources once, keeps the texts it extracts, and checks each language's .ts
 * file against them, one data row per language. Both sides go through the same reader and share
 * one key form, so the comparison is a plain lookup. The .qm check needs no extraction and only
 * loads from the Qt resources. A failed check in initTestCase makes QtTest skip the test
 * functions, so they can rely on sourceDir and extracted being filled.
 */
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

// Every text the code marks for translation must stand, translated, in all
// seven translation sources, and every compiled translation must load.
class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void compiledFilesLoad_data();
    void compiledFilesLoad();

private:
    using Messages = QHash<QString, QString>; // "context\x1fsource" -> translation
    static Messages read(const QString &path);
    QString sourceDir;
    Messages extracted;
};

TestTranslations::Messages TestTranslations::read(const QString &path)
{
    Messages out;
    QFile f(path);
    // A file that cannot be opened gives an empty hash, so a missing language file shows as every
    // text untranslated.
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // A .ts file puts the context name before its messages and the source before its
        // translation, so the last values read form the key.
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            out.insert(context + QChar(0x1f) + source, xml.readElementText());
    }
    return out;
}

void TestTranslations::initTestCase()
{
    sourceDir = qEnvironmentVariable("KORVEX_SOURCE_DIR");
    QVERIFY2(!sourceDir.isEmpty(), "KORVEX_SOURCE_DIR is not set");
    const QString lupdate = QStandardPaths::findExecutable("lupdate");
    QVERIFY2(!lupdate.isEmpty(), "lupdate not found (qttools5-dev-tools)");

    QTemporaryDir tmp;
    const QString ts = tmp.filePath("extracted.ts");
    QProcess p;
    p.start(lupdate, {"-silent", "-recursive", sourceDir + "/src", "-locations", "none", "-ts", ts});
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitCode(), 0);
    extracted = read(ts);
    // With nothing extracted, every language would pass without one text being compared.
    QVERIFY(!extracted.isEmpty());
}

void TestTranslations::everyTextTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const char *l : {"cn", "en", "de", "fr", "it", "sp", "kr"})
        QTest::newRow(l) << QString(l);
}

void TestTranslations::everyTextTranslated()
{
    QFETCH(QString, language);
    const Messages file = read(sourceDir + "/resources/language/korvex_" + language + ".ts");
    QStringList missing;
    for (auto it = extracted.constBegin(); it != extracted.constEnd(); ++it) {
        // value() is empty for an absent key as well as for an empty translation, so one test
        // catches both.
        if (file.value(it.key()).isEmpty())
            missing << QString(it.key()).replace(QChar(0x1f), ": ");
    }
    missing.sort();
    QVERIFY2(missing.isEmpty(), qPrintable("untranslated: " + missing.join(" | ")));
}

void TestTranslations::compiledFilesLoad_data()
{
    everyTextTranslated_data();
}

void TestTranslations::compiledFilesLoad()
{
    QFETCH(QString, language);
    QTranslator t;
    QVERIFY(t.load(":/language/korvex_" + language + ".qm"));
}

QTEST_APPLESS_MAIN(TestTranslations)
#include "tst_translations.moc"
