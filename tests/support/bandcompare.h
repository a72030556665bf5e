#pragma once

#include <QtTest>

// An EQ band as the controls and charts hold it (kind, freq, q, gain, bypass),
// compared field by field so that a failure names the field.  A failure
// returns from here only; the caller goes on unless it checks
// QTest::currentTestFailed().
template<typename Band> void compareBand(const Band &a, const Band &b)
{
    QCOMPARE(a.kind, b.kind);
    QCOMPARE(a.freq, b.freq);
    QCOMPARE(a.q, b.q);
    QCOMPARE(a.gain, b.gain);
    QCOMPARE(a.bypass, b.bypass);
}
