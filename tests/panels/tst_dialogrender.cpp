/*
 * Builds a dialog from a case table under an installed translation, grabs it into an image without
 * showing it, and collects layout faults as text. The dialog lives in an inner block that also
 * catches warnings; the image, title and fault lists are declared outside it, because the final
 * checks read them after the dialog is gone. Faults are gathered first and asserted together, so
 * one run reports all of them for that dialog and language.
 */
#include "ccpopupframelesstitlebar.h"
#include "messagecatcher.h"
#include "tst_dialogcases.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

namespace {
QString textOf(const QWidget *w)
{
    // Widgets that are neither label nor button give an empty string, which has zero width and no
    // characters, so the text checks pass for them.
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    return QString();
}

QString describe(const QWidget *w)
{
    return QString("%1 \"%2\" at %3,%4")
            .arg(w->metaObject()->className(), textOf(w))
            .arg(w->x())
            .arg(w->y());
}
} // namespace

// Every named dialog of the button row, in every language: drawn at its size
// without warnings, its widgets inside it, apart from each other and wide
// enough for their texts.
class TestDialogRender : public QObject
{
    Q_OBJECT
private slots:
    void render_data();
    void render();
};

void TestDialogRender::render_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("language");
    for (const QString &dialog : DialogCases::all().keys())
        for (const char *language : {"cn", "en", "de", "fr", "it", "sp", "kr"})
            QTest::newRow(qPrintable(dialog + ' ' + language)) << dialog << QString(language);
}

void TestDialogRender::render()
{
    QFETCH(QString, dialog);
    QFETCH(QString, language);

    QTranslator translator;
    QVERIFY(translator.load(":/language/korvex_" + language + ".qm"));
    // Installed before the dialog is built, so texts translated during construction already use
    // this language.
    QCoreApplication::installTranslator(&translator);

    QStringList warnings;
    QImage img;
    QStringList problems;
    QString title;
    {
        // Declared before the dialog and so destroyed after it: warnings from its destructor count
        // too.
        MessageCatcher catcher(&warnings, MessageCatcher::WarningsOnly);
        std::unique_ptr<QDialog> d(DialogCases::all().value(dialog)());
        img = d->grab().toImage();
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        QCOMPARE(d->minimumSize(), d->maximumSize());
        QCOMPARE(img.size(), d->size());
        title = d->findChild<CCPopupFramelessTitleBar *>()->title();

        QList<QWidget *> children;
        // Geometry is relative to the parent, so direct children alone share the dialog's
        // coordinates. The dialog is never shown, hence isVisibleTo() instead of isVisible().
        for (QWidget *w : d->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(d.get()))
                children << w;
        const QRect inside(QPoint(), d->size());
        for (int a = 0; a < children.size(); ++a) {
            const QWidget *w = children[a];
            const QString text = textOf(w);
            const QString name = describe(w);
            if (!inside.contains(w->geometry()))
                problems << name + " outside";
            for (int b = a + 1; b < children.size(); ++b)
                if (w->geometry().intersects(children[b]->geometry()))
                    problems << name + " overlaps " + describe(children[b]);
            if (w->fontMetrics().horizontalAdvance(text) > w->width())
                problems << name + " too narrow";
            // The range covers Chinese ideographs; Korean Hangul lies outside it.
            if (language != "cn" && text.contains(QRegularExpression("[\\x{4e00}-\\x{9fff}]")))
                problems << name + " untranslated";
        }
    }
    QCoreApplication::removeTranslator(&translator);

    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    QVERIFY(!title.isEmpty());
    if (language != "cn")
        QVERIFY2(!title.contains(QRegularExpression("[\\x{4e00}-\\x{9fff}]")), qPrintable(title));
    // White title bar, dark body inside a white outline.
    const int h = img.height();
    QCOMPARE(QColor(img.pixel(3, 3)), QColor(Qt::white));
    // Dark at column 3 and row h - 3, so the outline is at most three pixels wide on the left and
    // two at the bottom.
    QCOMPARE(QColor(img.pixel(3, h - 3)), QColor(0x22, 0x22, 0x22));
    QCOMPARE(QColor(img.pixel(0, h - 20)), QColor(Qt::white));
    QCOMPARE(QColor(img.pixel(img.width() - 1, h - 20)), QColor(Qt::white));
    QCOMPARE(QColor(img.pixel(img.width() / 2, h - 1)), QColor(Qt::white));
}

QTEST_MAIN(TestDialogRender)
#include "tst_dialogrender.moc"
