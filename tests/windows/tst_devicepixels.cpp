#include "appfonts.h"
#include "ccpopupframeless.h"
#include "contentscroller.h"
#include "eqbandrow.h"
#include "modelflags.h"
#include "modelwindow.h"
#include "smallscreens.h"
#include "windowfactory.h"

#include <memory>
#include <QBackingStore>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMap>
#include <QScreen>
#include <QTimer>
#include <QtTest>

// Run with the screen's ratio of logical to device pixels set (CTest runs it
// at 150 % and 200 % of a 100 dpi screen): every model's window and a popup
// larger than the screen open on a 1920 x 1080 screen with their device
// pixels, as their backing stores hold them, within the screen's.
class TestDevicePixels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void windowsWithinTheScreen_data();
    void windowsWithinTheScreen();
    void popupWithinTheScreen();
    void bandFieldsInOneFont();
};

namespace {

const QSize DeviceScreen(1920, 1080);

qreal ratio()
{
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// The screen's area in logical pixels as the toolkit gives it: its device
// pixels divided by the ratio, rounded.
QRect logicalScreen()
{
    return QRect(QPoint(), QSizeF(QSizeF(DeviceScreen) / ratio()).toSize());
}

// The faults of `w` against the screen's device pixels: its size as its
// backing store holds it after a paint, and its place on the screen.
QStringList deviceFaults(QWidget *w)
{
    w->repaint();
    QStringList faults;
    const auto *image = dynamic_cast<const QImage *>(w->backingStore()->paintDevice());
    if (!image)
        return {QStringLiteral("no image behind the window")};
    const QPoint at = (w->frameGeometry().topLeft() * ratio());
    const QRect device(at, image->size());
    if (!QRect(QPoint(), DeviceScreen).contains(device))
        faults << QStringLiteral("%1x%2 device pixels at %3,%4 (%5x%6 logical at %7,%8)")
                          .arg(device.width())
                          .arg(device.height())
                          .arg(device.x())
                          .arg(device.y())
                          .arg(w->width())
                          .arg(w->height())
                          .arg(w->x())
                          .arg(w->y());
    return faults;
}

// How many device pixel rows of `field` the text's ink takes: rows holding a
// pixel well brighter than the field's dark ground.
int inkRows(QLineEdit *field)
{
    const QImage image = field->grab().toImage();
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 90) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

} // namespace

void TestDevicePixels::initTestCase()
{
    installAppFonts(*qApp);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

void TestDevicePixels::windowsWithinTheScreen_data()
{
    QTest::addColumn<quint32>("model");
    const ModelWindowEntry *table = modelWindowTable();
    for (int m = 0; m < Model::Count; ++m)
        QTest::addRow("%s at %.4g", modelInfo(table[m].flag)->label, ratio())
                << quint32(table[m].flag);
}

void TestDevicePixels::windowsWithinTheScreen()
{
    QFETCH(quint32, model);
    const ScreenRoom screen(logicalScreen());
    selectedModel = Select(model);
    const ModelWindowEntry *entry = modelWindowEntry(Select(model));
    std::unique_ptr<ModelWindow> window(qobject_cast<ModelWindow *>(entry->create(*entry)));
    window->tickTimer()->stop();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QStringList faults = deviceFaults(window.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestDevicePixels::popupWithinTheScreen()
{
    const ScreenRoom screen(logicalScreen());
    CCPopupFrameless popup;
    popup.resize(logicalScreen().size() + QSize(300, 200));
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    const QStringList faults = deviceFaults(&popup);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// W47 on the screen: each of a band's fields shows its digits as tall as the
// same field of every other band.
void TestDevicePixels::bandFieldsInOneFont()
{
    const ScreenRoom screen(logicalScreen());
    selectedModel = Model::W47;
    const ModelWindowEntry *entry = modelWindowEntry(Model::W47);
    std::unique_ptr<ModelWindow> window(qobject_cast<ModelWindow *>(entry->create(*entry)));
    window->tickTimer()->stop();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QList<EqBandRow *> rows;
    for (EqBandRow *row : window->findChildren<EqBandRow *>())
        if (row->isVisible())
            rows << row;
    QVERIFY(rows.size() >= 31);
    const char *const names[] = {"frequency", "Q", "gain"};
    QStringList faults;
    for (int f = EqBandRow::FreqField; f <= EqBandRow::GainField; ++f) {
        QMap<int, QStringList> bandsByHeight;
        for (EqBandRow *row : qAsConst(rows)) {
            // The row lays its fields out and fits their font as it paints.
            row->grab();
            QLineEdit *field = f == EqBandRow::FreqField ? row->freqEdit()
                    : f == EqBandRow::QField             ? row->qEdit()
                                                         : row->gainEdit();
            bandsByHeight[inkRows(field)] << row->indexLabel()->text();
        }
        if (bandsByHeight.size() != 1) {
            QStringList heights;
            for (auto it = bandsByHeight.cbegin(); it != bandsByHeight.cend(); ++it)
                heights << QStringLiteral("%1 px: bands %2")
                                   .arg(it.key())
                                   .arg(it.value().join(','));
            faults << QStringLiteral("%1 fields: %2")
                              .arg(names[f], heights.join(QStringLiteral("; ")));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
}

QTEST_MAIN(TestDevicePixels)
#include "tst_devicepixels.moc"
