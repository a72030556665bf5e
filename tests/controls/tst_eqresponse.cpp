/*
 * Checks the frequency response functions of the equaliser bands and the crossover filters against
 * closed forms, standard filter levels and identities between the functions. A test passes a
 * frequency, a corner and the shape's parameters straight in and judges the complex result by its
 * parts, its squared magnitude or its level in dB. The test class holds no state, so the order of
 * the tests does not matter. The last test first bounds records that are out of range and then
 * evaluates them.
 */
#include "eqresponse.h"

#include <cmath>
#include <limits>
#include <QtTest>

Q_DECLARE_METATYPE(EqComplex)

namespace {
// Goes through the table as a plain int, since no metatype is declared for it.
enum Op { Band, Highpass, Lowpass };

// One signature for three functions, so that a single table can drive them. kindOrType is a band
// kind or a crossover type depending on op; the crossover branches ignore gain and q, and the band
// branch ignores order.
EqComplex evaluate(int op, double f, double f0, int kindOrType, int order, double gain, double q)
{
    switch (op) {
    case Highpass:
        return highpassResponse(f, f0, kindOrType, order);
    case Lowpass:
        return lowpassResponse(f, f0, kindOrType, order);
    default:
        return eqBandResponse(f, kindOrType, f0, gain, q);
    }
}

double mag2(EqComplex h)
{
    return h.re * h.re + h.im * h.im;
}
const double Inf = std::numeric_limits<double>::infinity();
} // namespace

class TestEqResponse : public QObject
{
    Q_OBJECT
private slots:
    void edgeCases_data();
    void edgeCases();
    void outOfRangeKindIsPeaking_data();
    void outOfRangeKindIsPeaking();
    void butterworthMagnitude_data();
    void butterworthMagnitude();
    void bandLevels_data();
    void bandLevels();
    void crossoverLevelsAtCorner_data();
    void crossoverLevelsAtCorner();
    void besselPassbandIsUnity_data();
    void besselPassbandIsUnity();
    void besselOrder2HighpassUsesStoredConstants();
    void besselKneeMatchesTheStandardFilter_data();
    void besselKneeMatchesTheStandardFilter();
    void linkwitzPairSumsToAllPass();
    void boundedRecordsEvaluateFinite_data();
    void boundedRecordsEvaluateFinite();
};

// Each row: what is evaluated, the exact (tol 0) or approximate result, and an
// optional bound the level must stay below.
void TestEqResponse::edgeCases_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("f0");
    QTest::addColumn<int>("kindOrType");
    QTest::addColumn<int>("order");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("q");
    QTest::addColumn<EqComplex>("expected");
    QTest::addColumn<double>("tol");
    QTest::addColumn<double>("dbBelow");

    const EqComplex one{1.0, 0.0};
    // The all-pass kinds 4 and 5 are expected to return plain one, with no phase turn, whatever
    // gain and Q they are given, a Q of zero included.
    QTest::newRow("allpass1 low") << int(Band) << 20.0 << 1000.0 << 4 << 0 << 12.0 << 0.2 << one
                                  << 0.0 << Inf;
    QTest::newRow("allpass1 at f0")
            << int(Band) << 1000.0 << 1000.0 << 4 << 0 << -15.0 << 16.0 << one << 0.0 << Inf;
    QTest::newRow("allpass2 high")
            << int(Band) << 20000.0 << 50.0 << 5 << 0 << 15.0 << 4.32 << one << 0.0 << Inf;
    QTest::newRow("allpass2 zero q")
            << int(Band) << 440.0 << 440.0 << 5 << 0 << 3.0 << 0.0 << one << 0.0 << Inf;
    QTest::newRow("peaking 0 dB below")
            << int(Band) << 123.4 << 1000.0 << 0 << 0 << 0.0 << 4.32 << one << 0.0 << Inf;
    QTest::newRow("peaking 0 dB at f0")
            << int(Band) << 1000.0 << 1000.0 << 0 << 0 << 0.0 << 0.7 << one << 0.0 << Inf;
    QTest::newRow("peaking 0 dB above")
            << int(Band) << 17777.0 << 1000.0 << 0 << 0 << 0.0 << 16.0 << one << 0.0 << Inf;
    // Below -300 dB means a magnitude under 1e-15, a stricter demand than the 1e-12 allowed on the
    // two parts.
    QTest::newRow("notch at f0") << int(Band) << 1000.0 << 1000.0 << 3 << 0 << 9.0 << 4.32
                                 << EqComplex{0, 0} << 1e-12 << -300.0;
    QTest::newRow("notch at 20 Hz") << int(Band) << 20.0 << 20.0 << 3 << 0 << 0.0 << 1.0
                                    << EqComplex{0, 0} << 1e-12 << -300.0;
    // Orders -1, 0 and 9 and types -1 and 3 lie outside the supported ranges, and such a filter
    // has to pass the signal unchanged instead of muting it or reading past a table.
    for (int op : {int(Highpass), int(Lowpass)}) {
        const char *n = op == Highpass ? "hp" : "lp";
        QTest::newRow(qPrintable(QString("%1 order 0").arg(n)))
                << op << 300.0 << 1000.0 << 0 << 0 << 0.0 << 0.0 << one << 0.0 << Inf;
        QTest::newRow(qPrintable(QString("%1 order 9").arg(n)))
                << op << 300.0 << 1000.0 << 1 << 9 << 0.0 << 0.0 << one << 0.0 << Inf;
        QTest::newRow(qPrintable(QString("%1 order -1").arg(n)))
                << op << 300.0 << 1000.0 << 2 << -1 << 0.0 << 0.0 << one << 0.0 << Inf;
        QTest::newRow(qPrintable(QString("%1 type 3").arg(n)))
                << op << 300.0 << 1000.0 << 3 << 4 << 0.0 << 0.0 << one << 0.0 << Inf;
        QTest::newRow(qPrintable(QString("%1 type -1").arg(n)))
                << op << 300.0 << 1000.0 << -1 << 4 << 0.0 << 0.0 << one << 0.0 << Inf;
    }
}

void TestEqResponse::edgeCases()
{
    QFETCH(int, op);
    QFETCH(double, f);
    QFETCH(double, f0);
    QFETCH(int, kindOrType);
    QFETCH(int, order);
    QFETCH(double, gain);
    QFETCH(double, q);
    QFETCH(EqComplex, expected);
    QFETCH(double, tol);
    QFETCH(double, dbBelow);

    const EqComplex h = evaluate(op, f, f0, kindOrType, order, gain, q);
    // QCOMPARE on doubles allows a relative error of about 1e-12, so re may miss one by that much.
    // Against zero a relative error leaves no room, so im and the level have to be zero itself.
    if (tol == 0.0) {
        QCOMPARE(h.re, expected.re);
        QCOMPARE(h.im, expected.im);
        QCOMPARE(responseMagnitudeDb(h), 0.0);
    } else {
        QVERIFY2(std::abs(h.re - expected.re) <= tol && std::abs(h.im - expected.im) <= tol,
                 qPrintable(QString("%1 %2").arg(h.re).arg(h.im)));
    }
    if (dbBelow < Inf)
        QVERIFY(responseMagnitudeDb(h) < dbBelow);
}

void TestEqResponse::outOfRangeKindIsPeaking_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("-1") << -1;
    QTest::newRow("7") << 7;
    QTest::newRow("large") << 1000;
}

void TestEqResponse::outOfRangeKindIsPeaking()
{
    QFETCH(int, kind);
    for (double f : {35.0, 1000.0, 2600.0}) {
        const EqComplex a = eqBandResponse(f, kind, 1000.0, 7.5, 2.0);
        const EqComplex b = peakingResponse(f, 1000.0, 7.5, 2.0);
        QCOMPARE(a.re, b.re);
        QCOMPARE(a.im, b.im);
    }
    QCOMPARE(responseMagnitudeDb(eqBandResponse(1000.0, kind, 1000.0, 7.5, 2.0)) + 1.0, 8.5);
}

// |H|^2 = 1 / (1 + (f/f0)^(2n)) for the low-pass, (f0/f)^(2n) for the high-pass.
// The section coefficients are given to three or four digits, so the check is
// to a hundredth of a dB, which still catches any wrong or swapped section.
void TestEqResponse::butterworthMagnitude_data()
{
    QTest::addColumn<int>("order");
    for (int n = 1; n <= 8; ++n)
        QTest::newRow(qPrintable(QString("order %1").arg(n))) << n;
}

void TestEqResponse::butterworthMagnitude()
{
    QFETCH(int, order);
    const double f0 = 1000.0;
    for (double ratio : {0.25, 0.5, 0.8, 1.0, 1.25, 2.0, 4.0}) {
        const double f = f0 * ratio;
        // For order 2 at ratio 2 the low-pass gives 1 / (1 + 16), about -12.3 dB, and the
        // high-pass 1 / (1 + 1/16), about -0.26 dB.
        const double lpExpected = 1.0 / (1.0 + std::pow(ratio, 2 * order));
        const double hpExpected = 1.0 / (1.0 + std::pow(1.0 / ratio, 2 * order));
        const double lp = mag2(lowpassResponse(f, f0, FilterButterworth, order));
        const double hp = mag2(highpassResponse(f, f0, FilterButterworth, order));
        // Comparing the quotient keeps the tolerance in dB however deep the stop band is; order 8
        // at ratio 4 expects about -96 dB, where an absolute difference would hide an error.
        QVERIFY2(std::abs(10 * std::log10(lp / lpExpected)) < 0.01,
                 qPrintable(QString("lp ratio %1: %2 vs %3").arg(ratio).arg(lp).arg(lpExpected)));
        QVERIFY2(std::abs(10 * std::log10(hp / hpExpected)) < 0.01,
                 qPrintable(QString("hp ratio %1: %2 vs %3").arg(ratio).arg(hp).arg(hpExpected)));
    }
}

// Closed forms: a peaking band gives exactly its gain at f0 (A^2); a low shelf
// gives its gain far below f0 and 0 dB far above; a high shelf the reverse.
void TestEqResponse::bandLevels_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("q");
    QTest::addColumn<double>("expectedDb");
    QTest::addColumn<double>("tol");

    // Twelve rows in which Q changes the width but must not touch the level at f0.
    for (double g : {-15.0, -6.0, 3.0, 15.0})
        for (double q : {0.2, 4.32, 16.0})
            QTest::newRow(qPrintable(QString("peak %1 dB q %2").arg(g).arg(q)))
                    << 0 << 1000.0 << g << q << g << 1e-9;
    QTest::newRow("peak far below") << 0 << 10.0 << 12.0 << 4.32 << 0.0 << 0.01;
    QTest::newRow("low shelf below") << 1 << 1.0 << 9.0 << 0.7 << 9.0 << 0.001;
    QTest::newRow("low shelf above") << 1 << 1e6 << 9.0 << 0.7 << 0.0 << 0.001;
    // At its corner a shelf has reached half its gain in dB, so 10 gives 5.
    QTest::newRow("low shelf at f0") << 1 << 1000.0 << 10.0 << 0.7071 << 5.0 << 1e-9;
    QTest::newRow("high shelf below") << 2 << 1.0 << -9.0 << 0.7 << 0.0 << 0.001;
    QTest::newRow("high shelf above") << 2 << 1e6 << -9.0 << 0.7 << -9.0 << 0.001;
    QTest::newRow("notch far away") << 3 << 20.0 << 0.0 << 4.32 << 0.0 << 0.01;
}

void TestEqResponse::bandLevels()
{
    QFETCH(int, kind);
    QFETCH(double, f);
    QFETCH(double, gain);
    QFETCH(double, q);
    QFETCH(double, expectedDb);
    QFETCH(double, tol);
    const double db = responseMagnitudeDb(eqBandResponse(f, kind, 1000.0, gain, q));
    // An absolute tolerance is used because several rows expect 0 dB, where QCOMPARE would accept
    // nothing but zero.
    QVERIFY2(std::abs(db - expectedDb) <= tol, qPrintable(QString::number(db, 'g', 12)));
}

void TestEqResponse::crossoverLevelsAtCorner_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("order");
    QTest::addColumn<double>("expectedDb");
    // About -3.01 dB. A Linkwitz filter of even order is two Butterworth filters in series, which
    // doubles the drop to -6.02 dB; order 1 has a single section and keeps -3.01.
    const double bw = 20 * std::log10(1 / std::sqrt(2.0));
    QTest::newRow("butterworth 2") << 0 << 2 << bw;
    QTest::newRow("linkwitz 2") << 2 << 2 << 2 * bw;
    QTest::newRow("linkwitz 4") << 2 << 4 << 2 * bw;
    QTest::newRow("linkwitz 1") << 2 << 1 << bw;
}

void TestEqResponse::crossoverLevelsAtCorner()
{
    QFETCH(int, type);
    QFETCH(int, order);
    QFETCH(double, expectedDb);
    for (double f0 : {20.0, 1000.0, 20000.0}) {
        QVERIFY(std::abs(responseMagnitudeDb(highpassResponse(f0, f0, type, order)) - expectedDb)
                < 1e-9);
        QVERIFY(std::abs(responseMagnitudeDb(lowpassResponse(f0, f0, type, order)) - expectedDb)
                < 1e-9);
    }
    // Checks the table itself against a literal: Linkwitz 4 has to be 2 * -3.0103, Linkwitz 1 a
    // single -3.0103.
    QVERIFY(std::abs(expectedDb - (-3.0103 * (type == 2 && order > 1 ? 2 : 1))) < 1e-3);
}

// K is stored, not computed: far in the pass band a correct table gives 0 dB.
void TestEqResponse::besselPassbandIsUnity_data()
{
    QTest::addColumn<int>("order");
    for (int n = 1; n <= 8; ++n)
        QTest::newRow(qPrintable(QString("order %1").arg(n))) << n;
}

void TestEqResponse::besselPassbandIsUnity()
{
    QFETCH(int, order);
    // A frequency 100000 times below the corner, and in the next check 100000 times above it,
    // leaves the filter's overall factor as practically the whole result.
    QVERIFY(std::abs(responseMagnitudeDb(lowpassResponse(0.01, 1000.0, FilterBessel, order)))
            < 0.01);
    QVERIFY(std::abs(responseMagnitudeDb(highpassResponse(1e8, 1000.0, FilterBessel, order)))
            < 0.01);
    // and a real roll-off of 6n dB per octave far in the stop band
    const double lo = responseMagnitudeDb(lowpassResponse(1e5, 1000.0, FilterBessel, order));
    // From 100 to 200 times the corner is one octave. Taking the difference cancels K, so this
    // tests the order: order 4 has to lose about 24.08 dB.
    const double lo2 = responseMagnitudeDb(lowpassResponse(2e5, 1000.0, FilterBessel, order));
    QVERIFY(std::abs((lo - lo2) - 6.0206 * order) < 0.05);
}

// One octave past the corner, each order against the standard Bessel filter
// (normalised to -3 dB at its corner): a wrong section constant shows here
// even where the pass band stays at 0 dB.
void TestEqResponse::besselKneeMatchesTheStandardFilter_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<double>("standardDb");
    // Index n - 1 belongs to order n. Order 1 can be checked by hand: 10 * log10(1 / (1 + 2^2)) is
    // -6.99 dB.
    const double knee[] = {-6.99, -9.82, -12.00, -13.41, -14.06, -14.17, -13.98, -13.68};
    for (int n = 1; n <= 8; ++n)
        QTest::newRow(qPrintable(QString("order %1").arg(n))) << n << knee[n - 1];
}

void TestEqResponse::besselKneeMatchesTheStandardFilter()
{
    QFETCH(int, order);
    QFETCH(double, standardDb);
    const double f0 = 1000.0;
    const double low = responseMagnitudeDb(lowpassResponse(2 * f0, f0, FilterBessel, order));
    // Half the corner for the high-pass mirrors twice the corner for the low-pass, so one table
    // value serves both.
    const double high = responseMagnitudeDb(highpassResponse(f0 / 2, f0, FilterBessel, order));
    QVERIFY2(std::abs(low - standardDb) < 0.3, qPrintable(QString::number(low)));
    QVERIFY2(std::abs(high - standardDb) < 0.3, qPrintable(QString::number(high)));
}

void TestEqResponse::besselOrder2HighpassUsesStoredConstants()
{
    // At f = f0, s = -j: s^2 / (s^2 + 1.3599 s + 0.6165) = -1 / (-0.3835 - 1.3599j).
    const EqComplex h = highpassResponse(1000.0, 1000.0, FilterBessel, 2);
    const EqComplex expected = EqComplex{-1.0, 0.0} / EqComplex{-0.3835, -1.3599};
    QVERIFY(std::abs(h.re - expected.re) < 1e-12 && std::abs(h.im - expected.im) < 1e-12);

    // The low-pass prototype evaluated at 1/s differs in the fifth digit.
    const EqComplex invS{0.0, 1.0};
    const EqComplex viaPrototype
            = EqComplex{1.6221, 0.0} / (invS * invS + 2.206 * invS + EqComplex{1.6221, 0.0});
    const double rel
            = std::sqrt(mag2(EqComplex{h.re - viaPrototype.re, h.im - viaPrototype.im}) / mag2(h));
    // The lower bound catches a high-pass computed through the prototype, whose difference would
    // shrink to rounding error. The upper bound catches stored constants that are really wrong;
    // divided by 1.6221 the prototype gives about 1.35997 and 0.61648 against 1.3599 and 0.6165.
    QVERIFY2(rel > 1e-6 && rel < 1e-4, qPrintable(QString::number(rel)));
}

// Linkwitz even orders sum to an all-pass, which fails if a section is
// wrong or the high-pass is not the prototype at 1/s.
void TestEqResponse::linkwitzPairSumsToAllPass()
{
    // At 1000 Hz both halves have half the amplitude, about -6.02 dB, and must be in phase to add
    // up to 0 dB; the other points test the same sum on either side.
    for (double f : {50.0, 700.0, 1000.0, 1500.0, 9000.0}) {
        const EqComplex sum = lowpassResponse(f, 1000.0, FilterLinkwitz, 4)
                + highpassResponse(f, 1000.0, FilterLinkwitz, 4);
        QVERIFY2(std::abs(responseMagnitudeDb(sum)) < 1e-9, qPrintable(QString::number(f)));
    }
}

void TestEqResponse::boundedRecordsEvaluateFinite_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("freq");
    QTest::addColumn<double>("q");
    QTest::addColumn<double>("gain");
    QTest::newRow("q 0") << 0 << 1000 << 0.0 << 6.0;
    QTest::newRow("freq 0") << 0 << 0 << 4.32 << 6.0;
    QTest::newRow("both 0, shelf") << 1 << 0 << 0.0 << -6.0;
    QTest::newRow("notch q 0") << 3 << 1000 << 0.0 << 0.0;
    // NaN fails ordered comparisons, so a simple pair of limit tests could let it through; the
    // range checks on b.q below would then fail.
    QTest::newRow("nan q, huge gain") << 2 << 65535 << std::nan("") << 1e9;
}

void TestEqResponse::boundedRecordsEvaluateFinite()
{
    QFETCH(int, kind);
    QFETCH(int, freq);
    QFETCH(double, q);
    QFETCH(double, gain);
    const EqParams b = boundedBand(EqParams{kind, freq, q, gain, false});
    QVERIFY(b.freq >= 20 && b.freq <= 20000);
    QVERIFY(b.q >= 0.2 && b.q <= 16.0);
    QVERIFY(b.gain >= -15.0 && b.gain <= 15.0);
    // 999.5 Hz lies next to the notch row's 1000 Hz centre, where the magnitude would drop to zero
    // and its level could not be expected to be finite.
    for (double f : {20.0, 999.5, 20000.0}) {
        const double db = responseMagnitudeDb(eqBandResponse(f, b.kind, b.freq, b.gain, b.q));
        QVERIFY(std::isfinite(db));
    }
    // A corner of 0 Hz is lifted to 20 Hz before use, so the evaluation at 20 Hz below falls right
    // on the corner.
    const FilterParams hp = boundedFilter(FilterParams{FilterBessel, 0, 3});
    QCOMPARE(hp.freq, 20);
    QVERIFY(std::isfinite(responseMagnitudeDb(highpassResponse(20.0, hp.freq, hp.type, hp.oct))));
}

QTEST_APPLESS_MAIN(TestEqResponse)
#include "tst_eqresponse.moc"
