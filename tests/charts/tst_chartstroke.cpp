#include "chartstroke.h"

#include <cmath>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

using Points = QVector<QPointF>;

Points wave(int w, double mid, double amplitude, double period, int step)
{
    Points p;
    for (int x = 0; x <= w; x += step)
        p << QPointF(x, mid - amplitude * std::sin(x / period));
    return p;
}

QImage blank(const QSize &size, qreal dpr)
{
    QImage img(size * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::black);
    return img;
}

// What QPainter draws of the same curve: the segments as lines, square caps.
QImage byQPainter(const Points &points, const QSize &size, qreal dpr, QRgb colour)
{
    QImage img = blank(size, dpr);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(colour), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QVector<QLineF> lines;
    for (int i = 1; i < points.size(); ++i)
        lines << QLineF(points[i - 1], points[i]);
    p.drawLines(lines);
    return img;
}

// What QPainter fills between the curve and a row: the polygon of the points
// closed by (w, row) and (0, row), antialiased, in a translucent brush.
QImage tintByQPainter(const Points &points, const QSize &size, qreal dpr, int row)
{
    QImage img = blank(size, dpr);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0xFF, 0x80, 35));
    QPolygonF fill = points;
    fill << QPointF(size.width(), row) << QPointF(0, row);
    p.drawPolygon(fill);
    return img;
}

QImage byStroke(const Points &points, const QSize &size, qreal dpr, QRgb colour)
{
    QImage img = blank(size, dpr);
    ChartStroke::polyline(img, points, dpr, 2, colour);
    return img;
}

} // namespace

class TestChartStroke : public QObject
{
    Q_OBJECT
private slots:
    void looksAsQPainterDrawsIt_data();
    void looksAsQPainterDrawsIt();
    void blendsOverWhatIsThere();
    void pointsFarOutsideAndDegenerateSegments();
    void tintsAsQPainterFillsIt_data();
    void tintsAsQPainterFillsIt();
    void tintOfWildPoints();
};

void TestChartStroke::looksAsQPainterDrawsIt_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<qreal>("dpr");
    const int w = 600;
    QTest::newRow("flat on a row") << wave(w, 90, 0, 1, 40) << 1.0;
    QTest::newRow("flat between rows") << wave(w, 90.5, 0, 1, 40) << 1.0;
    QTest::newRow("gentle, short segments") << wave(w, 90, 20, 60, 4) << 1.0;
    QTest::newRow("steep, long segments") << wave(w, 90, 400, 40, 16) << 1.0;
    QTest::newRow("crossover roll-off")
            << Points{{0, 170}, {40, 120}, {80, 95}, {200, 90}, {560, 90}, {580, 140}, {590, 250}}
            << 1.0;
    QTest::newRow("notch") << Points{{0, 90}, {296, 91}, {300, 175}, {304, 91}, {600, 90}} << 1.0;
    QTest::newRow("device pixel ratio 2") << wave(w, 90, 60, 50, 8) << 2.0;
}

// The same picture to the eye: the same pixels lit, full where QPainter
// draws full, and edge pixels within a few steps of its coverage.
void TestChartStroke::looksAsQPainterDrawsIt()
{
    QFETCH(Points, points);
    QFETCH(qreal, dpr);
    const QSize size(600, 180);
    const QRgb colour = qRgb(0xFF, 0xBF, 0x27);
    const QImage qt = byQPainter(points, size, dpr, colour);
    const QImage own = byStroke(points, size, dpr, colour);
    int litQt = 0, litOwn = 0, worst = 0;
    double sum = 0;
    for (int y = 0; y < qt.height(); ++y)
        for (int x = 0; x < qt.width(); ++x) {
            const int a = qGreen(qt.pixel(x, y));
            const int b = qGreen(own.pixel(x, y));
            litQt += a > 0;
            litOwn += b > 0;
            worst = std::max(worst, std::abs(a - b));
            sum += std::abs(a - b);
            if (a == 0xBF)
                QVERIFY2(b > 0xA0, qPrintable(QString("pixel %1,%2: %3").arg(x).arg(y).arg(b)));
        }
    QVERIFY(litQt > 0);
    QVERIFY2(std::abs(litOwn - litQt) < litQt / 10,
             qPrintable(QString("%1 vs %2").arg(litOwn).arg(litQt)));
    QVERIFY2(sum / litQt < 5, qPrintable(QString::number(sum / litQt)));
    QVERIFY2(worst < 100, qPrintable(QString::number(worst)));
}

// Partly covered pixels mix the colour with what the layer already holds,
// premultiplied; a transparent layer composes to what direct drawing gives.
void TestChartStroke::blendsOverWhatIsThere()
{
    QImage layer(40, 20, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    ChartStroke::polyline(layer, {{0, 10.25}, {40, 10.25}}, 1, 2, qRgb(255, 0, 0));
    QCOMPARE(layer.pixel(20, 10), qRgb(255, 0, 0)); // covered whole
    const QRgb edge = layer.pixel(20, 9); // three quarters
    QCOMPARE(qAlpha(edge), 191);
    QCOMPARE(qRed(edge), 191); // premultiplied
    QCOMPARE(layer.pixel(20, 5), 0u);

    QImage over(40, 20, QImage::Format_ARGB32_Premultiplied);
    over.fill(qRgb(0, 0, 255));
    {
        QPainter p(&over);
        p.drawImage(0, 0, layer);
    }
    QImage direct(40, 20, QImage::Format_ARGB32_Premultiplied);
    direct.fill(qRgb(0, 0, 255));
    ChartStroke::polyline(direct, {{0, 10.25}, {40, 10.25}}, 1, 2, qRgb(255, 0, 0));
    for (int y = 0; y < 20; ++y) {
        QVERIFY(std::abs(qRed(over.pixel(20, y)) - qRed(direct.pixel(20, y))) <= 1);
        QVERIFY(std::abs(qBlue(over.pixel(20, y)) - qBlue(direct.pixel(20, y))) <= 1);
    }
}

// Levels are not clamped: a curve may leave the image by any distance, and
// a chart narrower than three pixels puts every point on one column.
void TestChartStroke::pointsFarOutsideAndDegenerateSegments()
{
    QImage img(100, 50, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    const Points wild = {{0, 25},     {30, -1e9}, {31, 1e12}, {60, 25}, {60, 25},
                         {70, 1e300}, {80, 25},   {100, 25},  {200, 25}};
    ChartStroke::polyline(img, wild, 1, 2, qRgb(0, 255, 0));
    QCOMPARE(qGreen(img.pixel(90, 25)), 255); // after the wild points it goes on
    QCOMPARE(qGreen(img.pixel(30, 10)), 255); // the steep part crosses the image
    QCOMPARE(qGreen(img.pixel(5, 40)), 0);

    img.fill(Qt::black);
    ChartStroke::polyline(img, {{0, 10}, {0, 40}, {0, 40}}, 1, 2, qRgb(0, 255, 0));
    QCOMPARE(qGreen(img.pixel(0, 25)), 255);
    QCOMPARE(qGreen(img.pixel(3, 25)), 0);
    ChartStroke::polyline(img, {{50, 20}}, 1, 2, qRgb(0, 255, 0)); // a single point: nothing
    ChartStroke::polyline(img, {}, 1, 2, qRgb(0, 255, 0));
    QCOMPARE(qGreen(img.pixel(50, 20)), 0);
    const Points nan = {{0, 25}, {50, std::nan("")}, {100, 25}};
    ChartStroke::polyline(img, nan, 1, 2, qRgb(0, 255, 0));
}

void TestChartStroke::tintsAsQPainterFillsIt_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<bool>("tints");
    const int w = 600;
    QTest::newRow("on the row") << wave(w, 90, 0, 1, 40) << 1.0 << false;
    QTest::newRow("between rows") << wave(w, 90.4, 0, 1, 40) << 1.0 << true;
    QTest::newRow("crossing the row, short segments") << wave(w, 90, 30, 50, 3) << 1.0 << true;
    QTest::newRow("steep, long segments") << wave(w, 90, 300, 40, 16) << 1.0 << true;
    QTest::newRow("crossover roll-off")
            << Points{{0, 170}, {40, 120}, {80, 95}, {200, 88.5}, {560, 91}, {580, 140}, {600, 250}}
            << 1.0 << true;
    QTest::newRow("notch") << Points{{0, 90}, {296, 91}, {300, 175}, {304, 91}, {600, 90}} << 1.0
                           << true;
    // Samples left out at the start: the fill closes from (0, row) to the first point.
    QTest::newRow("starting late")
            << Points{{35.5, 60}, {200, 70}, {420, 120}, {599.5, 100}} << 1.0 << true;
    QTest::newRow("device pixel ratio 2") << wave(w, 90, 60, 50, 8) << 2.0 << true;
}

// The same tint to the eye: every pixel within a step or two of the alpha
// QPainter's own antialiased fill gives it.
void TestChartStroke::tintsAsQPainterFillsIt()
{
    QFETCH(Points, points);
    QFETCH(qreal, dpr);
    QFETCH(bool, tints);
    const QSize size(600, 180);
    const int row = 90;
    const QImage qt = tintByQPainter(points, size, dpr, row);
    QImage own = blank(size, dpr);
    ChartStroke::fillToRow(own, points, dpr, row, qRgb(0x40, 0xFF, 0x80), 35);
    int tinted = 0, worst = 0;
    for (int y = 0; y < qt.height(); ++y)
        for (int x = 0; x < qt.width(); ++x) {
            const int a = qGreen(qt.pixel(x, y));
            const int b = qGreen(own.pixel(x, y));
            tinted += a > 0;
            worst = std::max(worst, std::abs(a - b));
        }
    QCOMPARE(tinted > 0, tints);
    QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
}

// Points far beyond the image and points that are no numbers: the tint
// stays within the image, follows the curve across it and goes on after.
void TestChartStroke::tintOfWildPoints()
{
    QImage img(100, 50, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    const Points wild = {{0, 25},     {30, -1e9},         {31, 1e12}, {60, 25},  {60, 25},
                         {70, 1e300}, {75, std::nan("")}, {80, 35},   {100, 35}, {200, 35}};
    ChartStroke::fillToRow(img, wild, 1, 25, qRgb(0, 255, 0), 35);
    QCOMPARE(qAlpha(img.pixel(90, 30)), 35); // between the last points and the row
    QCOMPARE(qAlpha(img.pixel(90, 40)), 0); // beyond the curve
    QCOMPARE(qAlpha(img.pixel(29, 0)), 35); // up to the top edge
    QCOMPARE(qAlpha(img.pixel(15, 24)), 35);
    QCOMPARE(qAlpha(img.pixel(45, 49)), 35); // down to the bottom edge
    QCOMPARE(qAlpha(img.pixel(65, 49)), 35);
    ChartStroke::fillToRow(img, {}, 1, 25, qRgb(0, 255, 0), 35);
    ChartStroke::fillToRow(img, {{50, 20}}, 1, 25, qRgb(0, 255, 0), 35);
}

QTEST_MAIN(TestChartStroke)
#include "tst_chartstroke.moc"
