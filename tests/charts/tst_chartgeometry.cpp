/*
 * Checks how a response chart maps frequencies and levels to pixels, how curves are built from
 * filter and band records, and how summed levels are kept current across edits. The axis tests use
 * a plain QWidget placed at an offset inside a parent, so a mix-up of parent and chart coordinates
 * shows; the curve tests pass a width and height and need no widget. While no sample has been
 * dropped, element i of a curve path is sample i of the fixed frequency table, and the helpers
 * that read a level at a given frequency depend on that. The last test takes a curve built from
 * scratch as the reference for the incremental sum.
 */
#include "appvar.h"
#include "channelresponse.h"
#include "chartcurve.h"
#include "chartgeometry.h"
#include "messagecatcher.h"

#include <cmath>
#include <QPainterPath>
#include <QWidget>
#include <QtTest>

namespace {

// Level in dB of element i of a curve built for a chart of height h.
double elementDb(const QPainterPath &path, int i, int h)
{
    // Inverse of ChartCurve::levelToY. The height spans 30 dB and the zero line is at h / 2 in
    // integer division, so for h = 251 a y of 125 reads as exactly 0 dB; a floating-point half
    // would shift odd heights by half a pixel.
    return ((h / 2) - path.elementAt(i).y) * 30.0 / h;
}

// 31 peaking bands at 0 dB, which add nothing to a curve, so a test sees only the records it
// changes. The cast to int drops any fraction of a centre frequency.
std::vector<EqParams> defaultBands()
{
    std::vector<EqParams> b;
    for (int i = 0; i < 31; ++i)
        b.push_back(EqParams{EqPeaking, int(IsoThirdOctaveCentres[i]), 4.32, 0.0, false});
    return b;
}

// Finds f by exact comparison and returns the table size, 481, when f is not a sample. Callers
// that use the result as a path index must therefore pass a frequency known to be in the table.
int sampleIndex(double f)
{
    const auto &s = ChartCurve::sampleFrequencies();
    return int(std::find(s.begin(), s.end(), f) - s.begin());
}

} // namespace

class TestChartGeometry : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void freqToX_data();
    void freqToX();
    void freqToCurveX_data();
    void freqToCurveX();
    void xToFreq_data();
    void xToFreq();
    void xToFreqUnclampedAndZeroWidth();
    void handleCentre();
    void sampleFrequencies();
    void levelToY_data();
    void levelToY();
    void defaultRecordsDrawFlatLine();
    void slopeIndexIsFilterOrder_data();
    void slopeIndexIsFilterOrder();
    void notchOnSampleIsLeftOut_data();
    void notchOnSampleIsLeftOut();
    void outOfRangeRecordsStayFinite();
    void strokePointsStayWithinTolerance();
    void responseCacheFollowsEdits();

private:
    // Owns the chart through Qt's parent-child relation, so deleting it at the end also deletes
    // the last chart.
    QWidget *parent = nullptr;
    QWidget *chart = nullptr;
};

void TestChartGeometry::initTestCase()
{
    parent = new QWidget;
}

void TestChartGeometry::cleanupTestCase()
{
    delete parent;
}

// QtTest calls this before each test function and again before each data row, so a test may resize
// the chart without affecting the next one. The first call deletes a null pointer, which does
// nothing.
void TestChartGeometry::init()
{
    delete chart;
    chart = new QWidget(parent);
    // The offset of 30, 28 differs from zero on both axes, so a result in parent coordinates
    // cannot pass for one in chart coordinates. A width of 700 is not divisible by 3, which
    // separates fractional decades from whole-pixel ones.
    chart->setGeometry(30, 28, 700, 250);
}

void TestChartGeometry::freqToX_data()
{
    // Expected values are in the parent's coordinates: the chart's left edge at 30 plus 700 / 3
    // pixels per decade above 20 Hz. For 63 Hz that is 30 + 233.33 * log10(3.15), about 146.3.
    // Frequencies outside 20 to 20000 Hz stop at the edges, 30 and 730.
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("x");
    QTest::newRow("below") << 5.0 << 30.0;
    QTest::newRow("20") << 20.0 << 30.0;
    QTest::newRow("200") << 200.0 << 30 + 700 / 3.0;
    QTest::newRow("2000") << 2000.0 << 30 + 2 * 700 / 3.0;
    QTest::newRow("20000") << 20000.0 << 730.0;
    QTest::newRow("above") << 25000.0 << 730.0;
    QTest::newRow("63") << 63.0 << 30 + 700 / 3.0 * std::log10(63 / 20.0);
    QTest::newRow("4321") << 4321.0 << 30 + 700 / 3.0 * std::log10(4321 / 20.0);
    QTest::newRow("15000") << 15000.0 << 30 + 700 / 3.0 * std::log10(15000 / 20.0);
}

void TestChartGeometry::freqToX()
{
    QFETCH(double, f);
    QFETCH(double, x);
    // The leading :: is needed because the test slot of the same name hides the global function
    // inside the class.
    QVERIFY(std::abs(::freqToX(f, chart) - x) < 1e-9);
}

void TestChartGeometry::freqToCurveX_data()
{
    // The curve's axis uses a decade of 700 / 3 = 233 whole pixels, so 20000 Hz falls at 3 * 233 =
    // 699, one pixel short of the edge. Only a frequency above 20000 is put on the edge at 700.
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("x");
    QTest::newRow("19.9") << 19.9 << 30.0;
    QTest::newRow("20") << 20.0 << 30.0;
    QTest::newRow("200: whole-pixel decade") << 200.0 << 30.0 + 233;
    QTest::newRow("20000 short of the edge") << 20000.0 << 30.0 + 699;
    QTest::newRow("20001 on the edge") << 20001.0 << 30.0 + 700;
}

void TestChartGeometry::freqToCurveX()
{
    QFETCH(double, f);
    QFETCH(double, x);
    QVERIFY2(std::abs(::freqToCurveX(f, chart) - x) < 1e-9,
             qPrintable(QString::number(::freqToCurveX(f, chart), 'g', 15)));
}

// x in chart coordinates for a raw frequency.
static double xFor(double f, int w)
{
    // Measured from the chart's own left edge, without the offset of 30 that freqToX adds, because
    // xToFreq takes chart coordinates. It lets a row name the raw frequency it wants before
    // snapping.
    return w / 3.0 * std::log10(f / 20.0);
}

void TestChartGeometry::xToFreq_data()
{
    // The rows bracket a snap of about one percent around a band centre: 1009 is 0.9 % off 1000
    // and snaps, while 1011 and 989.9 are just over 1 % off and stay. With input set, the ten
    // input centres are searched instead, so 63.3 stays as it is but 80.5 still becomes 80.
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("input");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tol");
    QTest::newRow("left edge") << 0.0 << false << 20.0 << 0.0;
    QTest::newRow("right edge") << 700.0 << false << 20000.0 << 0.0;
    QTest::newRow("raw 1009") << xFor(1009, 700) << false << 1000.0 << 0.0;
    QTest::newRow("raw 1007") << xFor(1007, 700) << false << 1000.0 << 0.0;
    QTest::newRow("raw 1011") << xFor(1011, 700) << false << 1011.0 << 1e-9;
    QTest::newRow("raw 989.9") << xFor(989.9, 700) << false << 989.9 << 1e-9;
    QTest::newRow("raw 63.3") << xFor(63.3, 700) << false << 63.0 << 0.0;
    QTest::newRow("input raw 63.3") << xFor(63.3, 700) << true << 63.3 << 1e-9;
    QTest::newRow("input raw 80.5") << xFor(80.5, 700) << true << 80.0 << 0.0;
    QTest::newRow("raw 3000, decade 3") << xFor(3000, 700) << false << 3000.0 << 1e-9;
    QTest::newRow("raw 12600") << xFor(12600, 700) << false << 12500.0 << 0.0;
}

void TestChartGeometry::xToFreq()
{
    QFETCH(double, x);
    QFETCH(bool, input);
    QFETCH(double, expected);
    QFETCH(double, tol);
    const double f = input ? ::xToFreq(x, chart, InputBandCentres, 10) : ::xToFreq(x, chart);
    // A tolerance of 0 marks a value expected to be an edge or a centre itself. Other rows carry
    // rounding from the logarithm and its inverse, so their tolerance is relative to the expected
    // frequency.
    if (tol == 0.0)
        QCOMPARE(f, expected);
    else
        QVERIFY2(std::abs(f - expected) < tol * expected, qPrintable(QString::number(f, 'g', 15)));
}

void TestChartGeometry::xToFreqUnclampedAndZeroWidth()
{
    // Positions outside the chart are extrapolated, not clamped: x = -10 gives about 18.1 Hz and x
    // = 710 about 22070 Hz. Both limits lie one percent beyond the ends, so a result snapped to 20
    // or 20000 would fail.
    QVERIFY(::xToFreq(-10, chart) < 19.8);
    QVERIFY(::xToFreq(710, chart) > 20200);
    chart->resize(0, 0);
    // At zero width there is no scale to divide by, and 20 Hz is the result whatever x is.
    QCOMPARE(::xToFreq(0, chart), 20.0);
    QCOMPARE(::xToFreq(5, chart), 20.0);
}

void TestChartGeometry::handleCentre()
{
    QWidget handle(parent);
    handle.setGeometry(100, 50, 16, 20);
    // The handle's centre in the parent is (100 + 8, 50 + 10); subtracting the chart's origin (30,
    // 28) gives (78, 32).
    QCOMPARE(handleCenterInChart(&handle, chart), QPointF(78, 32));
}

void TestChartGeometry::sampleFrequencies()
{
    const auto &s = ChartCurve::sampleFrequencies();
    QCOMPARE(int(s.size()), 481);
    QCOMPARE(s.front(), 20.0);
    QCOMPARE(s[59], 49.5);
    QCOMPARE(s[60], 50.0);
    QCOMPARE(s.back(), 20000.0);
    // Sorted and without equal neighbours means strictly increasing, so each frequency has one
    // index.
    QVERIFY(std::is_sorted(s.begin(), s.end())
            && std::adjacent_find(s.begin(), s.end()) == s.end());
    QCOMPARE(int(std::count_if(s.begin(), s.end(), [](double f) { return f >= 10000; })), 51);
    // These must be exact table entries because other tests look up levels by frequency. 199 is
    // the counterexample: the table goes from 198 to 200.
    for (double f : {99.0, 100.0, 198.0, 200.0, 495.0, 500.0, 990.0, 1000.0, 1980.0, 2000.0, 4950.0,
                     5000.0, 9900.0})
        QVERIFY2(sampleIndex(f) < 481, qPrintable(QString::number(f)));
    QCOMPARE(sampleIndex(199.0), 481);
}

void TestChartGeometry::levelToY_data()
{
    // y is h / 2 in whole pixels minus db * h / 30. At h = 301 the zero line is 150 and 15 dB is
    // 150.5 pixels, which gives -0.5 at the top. Levels beyond 15 dB are not clamped and run off
    // the chart.
    QTest::addColumn<double>("db");
    QTest::addColumn<int>("h");
    QTest::addColumn<double>("y");
    QTest::newRow("+15 even") << 15.0 << 300 << 0.0;
    QTest::newRow("+15 odd") << 15.0 << 301 << -0.5;
    QTest::newRow("-15 odd") << -15.0 << 301 << 300.5;
    QTest::newRow("0 odd") << 0.0 << 301 << 150.0;
    QTest::newRow("+30 beyond the top") << 30.0 << 300 << -150.0;
}

void TestChartGeometry::levelToY()
{
    QFETCH(double, db);
    QFETCH(int, h);
    QFETCH(double, y);
    QCOMPARE(ChartCurve::levelToY(db, h), y);
}

void TestChartGeometry::defaultRecordsDrawFlatLine()
{
    const auto bands = defaultBands();
    QPainterPath path;
    ChartCurve::buildFromBands(path, FilterParams{0, 20000, 0}, FilterParams{0, 20, 0},
                               bands.data(), 31, 700, 251);
    // One element per sample: nothing is dropped while all levels are finite. The line lies at 251
    // / 2 = 125 and ends at x = 699, the whole-pixel position of 20000 Hz.
    QCOMPARE(path.elementCount(), 481);
    QVERIFY(path.elementAt(0).isMoveTo());
    for (int i = 0; i < path.elementCount(); ++i)
        QCOMPARE(path.elementAt(i).y, 125.0);
    QCOMPARE(path.elementAt(0).x, 0.0);
    QCOMPARE(path.elementAt(480).x, 699.0);

    // every band bypassed with large gains is flat too
    auto bypassed = bands;
    for (auto &b : bypassed) {
        b.gain = 12;
        b.bypass = true;
    }
    QPainterPath flat;
    ChartCurve::buildFromBands(flat, FilterParams{0, 20000, 0}, FilterParams{0, 20, 0},
                               bypassed.data(), 31, 700, 251);
    QCOMPARE(flat, path);
}

void TestChartGeometry::slopeIndexIsFilterOrder_data()
{
    // A slope index n stands for a filter of order n, falling by n * 6.02 dB per octave far from
    // the corner, so index 4 gives 24.08. The last row passes the same slope with the filters
    // switched off and expects no fall.
    QTest::addColumn<int>("slope");
    QTest::addColumn<bool>("withFilters");
    QTest::addColumn<double>("dbPerOctave");
    QTest::newRow("OFF") << 0 << true << 0.0;
    QTest::newRow("6 dB/oct") << 1 << true << 6.02;
    QTest::newRow("24 dB/oct") << 4 << true << 24.08;
    QTest::newRow("48 dB/oct") << 8 << true << 48.16;
    QTest::newRow("curve without filters") << 4 << false << 0.0;
}

// A high-pass at 5 kHz: two octaves far below the corner differ by 6n dB.
void TestChartGeometry::slopeIndexIsFilterOrder()
{
    QFETCH(int, slope);
    QFETCH(bool, withFilters);
    QFETCH(double, dbPerOctave);
    const auto bands = defaultBands();
    QPainterPath path;
    const int h = 250;
    // The low-pass record comes first and the high-pass second. Both have the same type, so
    // swapping them would still compile.
    ChartCurve::buildFromBands(path, FilterParams{0, 20000, 0}, FilterParams{0, 5000, slope},
                               bands.data(), 31, 700, h, withFilters);
    // 100 and 200 Hz are one octave apart and far enough below 5 kHz for the slope to have
    // settled.
    const double diff = elementDb(path, sampleIndex(200), h) - elementDb(path, sampleIndex(100), h);
    QVERIFY2(std::abs(diff - dbPerOctave) < 0.05, qPrintable(QString::number(diff)));
}

void TestChartGeometry::notchOnSampleIsLeftOut_data()
{
    QTest::addColumn<int>("freq");
    QTest::newRow("1000 Hz") << 1000;
    QTest::newRow("20 Hz, the first sample") << 20;
    QTest::newRow("20000 Hz, the last sample") << 20000;
}

// A notch exactly on a sample gives minus infinity there: the point is left
// out, the line joins its neighbours, and nothing starts from the corner.
void TestChartGeometry::notchOnSampleIsLeftOut()
{
    QFETCH(int, freq);
    auto bands = defaultBands();
    bands[5] = EqParams{EqNotch, freq, 4.32, 0.0, false};
    QPainterPath path;
    QStringList captured;
    {
        // QPainterPath warns when it is given a point that is not finite, so an empty list shows
        // that the sample was skipped before it reached the path. The inner scope ends the capture
        // before the checks report anything.
        MessageCatcher catcher(&captured, MessageCatcher::WarningsOnly);
        ChartCurve::buildFromBands(path, FilterParams{0, 20000, 0}, FilterParams{0, 20, 0},
                                   bands.data(), 31, 700, 250);
    }
    QVERIFY2(captured.isEmpty(), qPrintable(captured.join('\n')));
    QCOMPARE(path.elementCount(), 480);
    // A path that begins with lineTo gets an implicit start at (0, 0). When the notch removes the
    // first sample, the moveTo has to go to the next one, 20.5 Hz, which the check for 20 Hz below
    // confirms.
    QVERIFY(path.elementAt(0).isMoveTo());
    for (int i = 1; i < path.elementCount(); ++i) {
        QVERIFY(path.elementAt(i).isLineTo());
        QVERIFY(std::isfinite(path.elementAt(i).y));
    }
    const double notchX = freqToCurveXAt(freq, 0, 700);
    for (int i = 0; i < path.elementCount(); ++i)
        QVERIFY(path.elementAt(i).x != notchX);
    if (freq == 20)
        QCOMPARE(path.elementAt(0).x, freqToCurveXAt(20.5, 0, 700));
    // next to the notch the level is far below the chart
    if (freq == 1000) {
        // The index is still valid because 990 Hz comes before the dropped sample; elements after
        // it are shifted down by one.
        const int left = sampleIndex(990);
        QVERIFY(elementDb(path, left, 250) < -15.0);
    }
}

void TestChartGeometry::outOfRangeRecordsStayFinite()
{
    auto bands = defaultBands();
    bands[0] = EqParams{EqPeaking, 0, 0.0, 6.0, false};
    bands[1] = EqParams{EqLowShelf, 1000, 0.0, 6.0, false};
    bands[2] = EqParams{EqNotch, 0, 0.0, 0.0, false};
    QPainterPath path;
    // Zero frequencies and zero Q values would lead to divisions by zero or logarithms of zero if
    // used as they are, so this covers both filters and three band kinds with them.
    ChartCurve::buildFromBands(path, FilterParams{1, 0, 5}, FilterParams{2, 0, 3}, bands.data(), 31,
                               700, 250);
    // the notch brought to 20 Hz removes the first sample, nothing else
    QCOMPARE(path.elementCount(), 480);
    for (int i = 0; i < path.elementCount(); ++i)
        QVERIFY(std::isfinite(path.elementAt(i).x) && std::isfinite(path.elementAt(i).y));
}

// The drawn segments replace the curve's points: every point must lie within
// the tolerance of them, and they run from the first to the last point.
void TestChartGeometry::strokePointsStayWithinTolerance()
{
    std::vector<EqParams> busy;
    // Six kinds in turn, Q from 0.5 to 12.5 and gains from -4 to 4 dB give a curve with many
    // bends, so the reduction has real work to do.
    for (int i = 0; i < 31; ++i)
        busy.push_back(EqParams{i % 6, int(IsoThirdOctaveCentres[i]), 0.5 + i * 0.4, (i % 9) - 4.0,
                                false});
    QPainterPath curve;
    ChartCurve::buildFromBands(curve, FilterParams{0, 15000, 3}, FilterParams{2, 40, 4},
                               busy.data(), 31, 1015, 182);
    QPainterPath flat;
    const auto def = defaultBands();
    ChartCurve::buildFromBands(flat, FilterParams{0, 20000, 0}, FilterParams{0, 20, 0}, def.data(),
                               31, 1015, 182);
    auto pointsOf = [](const QPainterPath &path) {
        QVector<QPointF> p;
        for (int i = 0; i < path.elementCount(); ++i)
            p << path.elementAt(i);
        return p;
    };
    // A straight line reduces to its two end points, and an empty input gives an empty result.
    QCOMPARE(ChartCurve::strokePoints(pointsOf(flat), 0.2).size(), 2);
    QCOMPARE(ChartCurve::strokePoints({}, 0.2).size(), 0);

    const QVector<QPointF> points = ChartCurve::strokePoints(pointsOf(curve), 0.2);
    QVERIFY(points.size() > 10 && points.size() < 481);
    QCOMPARE(points.first(), QPointF(curve.elementAt(0)));
    QCOMPARE(points.last(), QPointF(curve.elementAt(curve.elementCount() - 1)));
    int seg = 1;
    for (int i = 0; i < curve.elementCount(); ++i) {
        const QPointF p = curve.elementAt(i);
        // Both lists run from left to right, so the segment index only moves forward. The bound
        // keeps the last segment in use for points at the right end.
        while (seg < points.size() - 1 && p.x() > points[seg].x())
            ++seg;
        const QPointF a = points[seg - 1];
        const QPointF d = points[seg] - a;
        const QPointF v = p - a;
        // Perpendicular distance from the point to the line through the segment: the cross product
        // of d and v divided by the length of d.
        const double dist = std::abs(d.x() * v.y() - d.y() * v.x()) / std::hypot(d.x(), d.y());
        QVERIFY2(dist <= 0.2 + 1e-9, qPrintable(QString("point %1 off by %2").arg(i).arg(dist)));
    }
}

// The summed levels after any sequence of edits equal a direct evaluation of
// the records, whichever way the sum was brought up to date: by the
// difference of a few rows, by a full pass after many, and around a row with
// an infinite level (a notch on a sample) or a bypassed one.
void TestChartGeometry::responseCacheFollowsEdits()
{
    auto bands = defaultBands();
    FilterParams hp{0, 20, 0};
    FilterParams lp{1, 12000, 4};
    ChannelResponse response(31);
    auto check = [&](const char *step, int evaluated) {
        // Here the high-pass comes before the low-pass, the reverse of buildFromBands below. The
        // lambda captures by reference, so each call sees the edits made since the previous one.
        const double *got = response.update(bands.data(), hp, lp, true);
        QCOMPARE(response.lastEvaluated(), evaluated);
        QPainterPath expected;
        ChartCurve::buildFromBands(expected, lp, hp, bands.data(), 31, 700, 250);
        QPainterPath drawn;
        ChartCurve::appendLevels(drawn, got, 700, 250);
        // Equal counts show that an infinite sum is left out at the same samples in both paths;
        // only then can the elements be compared by index.
        QVERIFY2(drawn.elementCount() == expected.elementCount(), step);
        for (int i = 0; i < drawn.elementCount(); ++i)
            QVERIFY2(std::abs(drawn.elementAt(i).y - expected.elementAt(i).y) < 1e-6,
                     qPrintable(QString("%1, sample %2").arg(step).arg(i)));
    };
    // The first update evaluates 31 bands and two filters, 33 rows; later counts cover just the
    // rows whose response had to be computed anew.
    check("first", 33);
    check("nothing changed", 0);
    bands[4].gain = 9;
    check("one band", 1);
    bands[7].bypass = true;
    check("bypassed", 0);
    bands[7].gain = -3; // a bypassed band's values do not count
    check("bypassed band edited", 0);
    bands[7].bypass = false;
    // The gain changed to -3 while the band was bypassed, so its old levels no longer fit and the
    // row is evaluated again.
    check("back", 1);
    bands[17] = EqParams{EqNotch, 1000, 3.0, 0.0, false};
    check("notch on a sample", 1);
    // Leaving an infinite level cannot be done by subtracting the old row, since infinity minus
    // infinity is not a number; the sum has to recover finite values at 1000 Hz.
    bands[17].freq = 1010;
    check("notch moved off it", 1);
    for (int i = 0; i < 10; ++i)
        bands[size_t(i)].gain = i - 5.0;
    hp = FilterParams{2, 80, 3};
    // Gains become -5 to 4 dB, so nine of the ten bands change, and the new high-pass makes ten
    // rows.
    check("many rows", 10); // band 5 keeps its 0 dB
    check("settled", 0);
    ChannelResponse noFilters(31);
    const double *flat = noFilters.update(defaultBands().data(), hp, lp, false);
    // With the filters switched off their two rows are not evaluated, although the records passed
    // in are active ones.
    QCOMPARE(noFilters.lastEvaluated(), 31);
    for (int i = 0; i < ChartCurve::SampleCount; ++i)
        QCOMPARE(flat[i] + 1.0, 1.0);
}

QTEST_MAIN(TestChartGeometry)
#include "tst_chartgeometry.moc"
