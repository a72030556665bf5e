#include "../frame/modaldriver.h"
#include "ccframeless.h"
#include "ccusbloading.h"
#include "deviceworker.h"
#include "emulatedupdatemode.h"
#include "emulatorfixture.h"
#include "modelflags.h"
#include "windowfactory.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

// The window factory: which window a flag builds, what its title shows, and
// that the selection panel is closed in every case.
class TestWindowFactory : public QObject
{
    Q_OBJECT
private slots:
    void builds_data();
    void builds();
    void tableOrder();
    void windowUpdateShowsOnlyItsProgress();
};

static QList<CCFrameless *> openWindows()
{
    QList<CCFrameless *> out;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *frame = qobject_cast<CCFrameless *>(w)) {
            if (frame->isVisible())
                out.append(frame);
        }
    }
    return out;
}

void TestWindowFactory::builds_data()
{
    QTest::addColumn<uint>("flag");
    QTest::addColumn<QString>("windowClass");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("display");
    QTest::newRow("R3") << 0x1u << "R3Window" << -1 << "R3  ";
    QTest::newRow("R3+") << 0x2u << "G9Window" << 1 << "R3+ ";
    QTest::newRow("G9") << 0x4u << "G9Window" << 0 << "G9  ";
    QTest::newRow("F5") << 0x8u << "F5Window" << -1 << "F5  ";
    QTest::newRow("QLX71") << 0x10u << "G9Window" << 2 << "QLX71";
    QTest::newRow("ORBI59") << 0x20u << "Orbi59Window" << -1 << "ORBI59";
    QTest::newRow("W47") << 0x40u << "W47Window" << -1 << "W47 ";
    QTest::newRow("G9Ace") << 0x80u << "g9awindow" << -1 << "G9Ace ";
    QTest::newRow("J35") << 0x100u << "J35Window" << -1 << "J35 ";
    QTest::newRow("H2") << 0x400u << "H2Window" << -1 << "H2  ";
    QTest::newRow("V7") << 0x200u << "V7Window" << -1 << "V7  ";
    QTest::newRow("R3Lite") << 0x800u << "R3LWindow" << -1 << "R3Lite";
    // H2's bit is tested before V7's.
    QTest::newRow("V7 and H2") << 0x600u << "H2Window" << -1 << "H2  ";
    QTest::newRow("G9 and F5") << 0xCu << "G9Window" << 0 << "G9  ";
    QTest::newRow("nothing ticked") << 0u << QString() << -1 << QString();
    QTest::newRow("no model bit") << 0x1000u << QString() << -1 << QString();
}

void TestWindowFactory::builds()
{
    QFETCH(uint, flag);
    QFETCH(QString, windowClass);
    QFETCH(int, variant);
    QFETCH(QString, display);
    QDialog panel;
    panel.show();
    QVERIFY(openWindows().isEmpty());

    onModelSelected(flag, &panel);
    QCOMPARE(selectedModel, Select(flag));
    QVERIFY(!panel.isVisible());
    const QList<CCFrameless *> windows = openWindows();
    if (windowClass.isEmpty()) {
        QVERIFY(windows.isEmpty());
        QVERIFY(!modelWindowEntry(flag));
        return;
    }
    QCOMPARE(windows.size(), 1);
    CCFrameless *window = windows.first();
    QVERIFY(!window->parent());
    QCOMPARE(window->objectName(), windowClass);
    const QLabel *title = window->findChild<QLabel *>(QStringLiteral("modelLabel"));
    QVERIFY(title);
    QCOMPARE(title->text(), display);
    const ModelWindowEntry *entry = modelWindowEntry(flag);
    QCOMPARE(QString(entry->windowClass), windowClass);
    QCOMPARE(entry->variant, variant);
    window->close();
    QTRY_VERIFY(openWindows().isEmpty());
}

void TestWindowFactory::tableOrder()
{
    const Select order[] = {0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40, 0x80, 0x100, 0x400, 0x200, 0x800};
    const ModelWindowEntry *table = modelWindowTable();
    for (int i = 0; i < Model::Count; ++i) {
        QCOMPARE(table[i].flag, order[i]);
        QCOMPARE(table[i].flag, modelTable()[i].flag);
    }
}

// The windows that are really on the screen (a widget may be shown to the
// toolkit without its window ever being put up).
static QWidgetList onScreen()
{
    QWidgetList out;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() && w->windowHandle()->isVisible())
            out.append(w);
    }
    return out;
}

// A model window hands its device over in update mode: the user sees the
// progress box and nothing else of the update, in front of the window.
void TestWindowFactory::windowUpdateShowsOnlyItsProgress()
{
    EmulatorFixture emu(Model::F5);
    emu->setBootInUpdateMode(true);
    QTemporaryDir dir;
    QByteArray bytes;
    quint8 sum = 0;
    for (int i = 0; i < 56 * 40; ++i) {
        bytes.append(char(i * 11));
        sum = quint8(sum + quint8(i * 11));
    }
    const QString file = dir.filePath("F5_update.img");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes + char(sum)) == bytes.size() + 1);
    f.close();
    CCFrameless window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QStringList shown; // the classes of the windows on the screen beside the model window
    bool inFront = false;
    QString told;
    whenModal<CCUsbLoading>([&](CCUsbLoading *box) {
        QTRY_VERIFY(QApplication::activeWindow() == box);
        inFront = QApplication::activeWindow() == box;
        for (QWidget *w : onScreen()) {
            if (w != &window)
                shown << QLatin1String(w->metaObject()->className());
        }
        answerMessageBox(QMessageBox::Ok, &told);
    });
    runWindowUpdate(file);
    // The update panel's worker writes the final frame after the panel let it
    // go, as the program's exit wait lets it.
    QVERIFY(WorkerHost::finish());
    QCOMPARE(shown, QStringList{"CCUsbLoading"});
    QVERIFY(inFront);
    QCOMPARE(emu->updateMode().completedUpdates(), 1);
    QCOMPARE(emu->updateMode().receivedImage().left(bytes.size()), bytes);
    QVERIFY(told.contains(QStringLiteral("固件升级完成")));
}

QTEST_MAIN(TestWindowFactory)
#include "tst_windowfactory.moc"
