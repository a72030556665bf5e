/*
 * Checks the conversion between an entered delay and a whole number of samples in both directions:
 * a row first turns its value into samples, then turns that count back into text, so the text can
 * differ from the entry. A separate test covers entries that are not numbers, units outside the
 * known ones and a value too large to count.
 */
#include "delayvalue.h"
#include "numberformat.h"

#include <QtTest>

class TestDelayValue : public QObject
{
    Q_OBJECT
private slots:
    void conversions_data();
    void conversions();
    void badInput();
};

void TestDelayValue::conversions_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("samples");
    QTest::addColumn<QString>("shown");

    QTest::newRow("1 ms") << 1.0 << 0 << 48 << "1.000";
    QTest::newRow("0.5 cm") << 0.5 << 1 << 1 << "0.708";
    QTest::newRow("70.83 cm") << 70.83 << 1 << 100 << "70.833";
    QTest::newRow("0.8 inch") << 0.8 << 2 << 3 << "0.837";
    // At 48 samples per ms, 20.833 ms is 999.984 samples, so the count has to be rounded to the
    // nearest; cutting off the fraction would give 999.
    QTest::newRow("shown ms reads back") << 20.833 << 0 << 1000 << "20.833";
    QTest::newRow("0 ms") << 0.0 << 0 << 0 << "0.000";
}

void TestDelayValue::conversions()
{
    QFETCH(double, value);
    QFETCH(int, unit);
    QFETCH(int, samples);
    QFETCH(QString, shown);
    QCOMPARE(DelayValue::samplesFromValue(value, unit), samples);
    QCOMPARE(DelayValue::text(samples, unit), shown);
}

void TestDelayValue::badInput()
{
    // A delay field reads its entry as every numeric field does.
    const NumericField::Format delay{0, 1e6, 0, {}};
    QVERIFY(!NumericField::read(QStringLiteral("abc"), delay));
    QVERIFY(!NumericField::read(QStringLiteral("nan"), delay));
    QVERIFY(!NumericField::read(QStringLiteral("inf"), delay));
    // The -1 makes a failed read show up as a mismatch instead of an access to an empty result.
    QCOMPARE(NumericField::read(QStringLiteral(" 2.5 "), delay).value_or(-1), 2.5);
    QCOMPARE(DelayValue::samplesFromValue(1.0, 3), 0);
    // The product is far outside the range of int, so the result has to be capped before it
    // becomes one.
    QCOMPARE(DelayValue::samplesFromValue(1e300, 0), 1000000000);
    QCOMPARE(DelayValue::text(48, -1), QStringLiteral("0.000"));
}

QTEST_APPLESS_MAIN(TestDelayValue)
#include "tst_delayvalue.moc"
