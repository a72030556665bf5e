/*
 * Checks the byte layouts of 64-byte USB reports against fixed byte strings: the CRC, framed
 * requests, the legacy length-and-sum form, and the 65-byte form handed to a write. Three of the
 * tests are table-driven: the method ending in _data runs first, and the test then runs once per
 * row and takes its values with QFETCH. The tests share no state, so they may run in any order.
 */
#include "report.h"
#include "reportbytes.h"

#include <QtTest>

class TestFraming : public QObject
{
    Q_OBJECT
private slots:
    void crc_data();
    void crc();
    void framedRequests_data();
    void framedRequests();
    void longestRequest();
    void legacySum_data();
    void legacySum();
    void legacyWrite();
    void writeForm();
};

using ReportBytes::hex;
using ReportBytes::padded;

void TestFraming::crc_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("expected");
    // 0x31C3 is the well-known check value of the CRC-16 with polynomial 0x1021 and start value 0,
    // which is also why no bytes give 0.
    QTest::newRow("check value") << QByteArray("123456789") << 0x31C3;
    QTest::newRow("no bytes") << QByteArray() << 0;
    QTest::newRow("keep-alive body") << hex("02 00 01 66") << 0xD239;
    QTest::newRow("identification body") << hex("02 00 01 F1") << 0x2167;
}

void TestFraming::crc()
{
    QFETCH(QByteArray, data);
    QFETCH(int, expected);
    QCOMPARE(crc16Ccitt(data.constData(), data.size()), expected);
    // A negative length counts as no bytes.
    QCOMPARE(crc16Ccitt(data.constData(), -1), 0);
}

// A framed report is A5 5A, a 16-bit length with its low byte first, the body, the CRC with its
// low byte first, then zeros. For the keep-alive, body 01 66 gives length 2; the CRC over 02 00 01
// 66 is 0xD239 and is stored as 39 D2.
void TestFraming::framedRequests_data()
{
    QTest::addColumn<QByteArray>("built");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("keep-alive") << buildShortRequest(Report::DirRead, 0x66)
                                << padded(hex("A5 5A 02 00 01 66 39 D2"));
    QTest::newRow("identification")
            << buildShortRequest(Report::DirRead, 0xF1) << padded(hex("A5 5A 02 00 01 F1 67 21"));
    QTest::newRow("preset 0 header chunk 0")
            << buildFramedRequest(Report::DirRead, 0x80, 0, 0, 0, hex("00"))
            << padded(hex("A5 5A 06 00 01 80 00 00 00 00 BB E7"));
    QTest::newRow("factory reset") << buildFramedReport(hex("02 C0 01 00"))
                                   << padded(hex("A5 5A 04 00 02 C0 01 00 0F FE"));
}

void TestFraming::framedRequests()
{
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, expected);
    QCOMPARE(built.toHex(' '), expected.toHex(' '));
    QVERIFY(framedReportValid(built));
}

void TestFraming::longestRequest()
{
    // 49 data bytes and five bytes before them give length 54. The CRC covers the length field
    // too, 2 + 54 = 56 bytes from offset 2, and so lies at 58 and 59.
    const QByteArray r
            = buildFramedRequest(Report::DirWrite, 0x81, 1, 0, 0, QByteArray(49, '\x11'));
    QCOMPARE(r.size(), Report::Size);
    QCOMPARE(int(quint8(r[2])), 54);
    const int crc = crc16Ccitt(r.constData() + 2, 56);
    QCOMPARE(int(quint8(r[58])), crc & 0xFF);
    QCOMPARE(int(quint8(r[59])), crc >> 8);
    QCOMPARE(r.mid(60), QByteArray(4, '\0'));

    // A body that would push the CRC past the report is refused.
    QVERIFY(buildFramedReport(QByteArray(Report::MaxRequestLength + 1, '\1')).isEmpty());
    QVERIFY(buildFramedReport(QByteArray()).isEmpty());
}

// A legacy report is a length L, L payload bytes and their sum modulo 256: FF + 02 = 0x101 leaves
// 01. L = 62 puts the sum in byte 63, the last of the report.
void TestFraming::legacySum_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("framed");
    QTest::newRow("good sum") << padded(hex("03 01 02 03 06")) << true << false;
    QTest::newRow("bad sum") << padded(hex("03 01 02 03 07")) << false << false;
    QTest::newRow("empty payload") << padded(hex("00 00")) << true << false;
    QTest::newRow("sum wraps") << padded(hex("02 FF 02 01")) << true << false;
    QTest::newRow("L 62 fits") << padded(QByteArray(1, char(62))) << true << false;
    QTest::newRow("L 63 cannot carry its sum") << padded(QByteArray(1, char(63))) << false << false;
    QTest::newRow("A4 is legacy") << padded(hex("A4")) << false << false;
    // Framed candidates are never sum-checked, valid framing or not.
    QTest::newRow("A5 is framed") << padded(hex("A5 00 00")) << false << true;
    QTest::newRow("FF is framed") << padded(hex("FF")) << false << true;
}

void TestFraming::legacySum()
{
    QFETCH(QByteArray, report);
    QFETCH(bool, valid);
    QFETCH(bool, framed);
    const auto *p = reinterpret_cast<const quint8 *>(report.constData());
    QCOMPARE(isFramedCandidate(p), framed);
    if (!framed)
        QCOMPARE(legacyReportValid(p), valid);
}

void TestFraming::legacyWrite()
{
    // A leading zero byte comes before the legacy report; FE + 10 = 0x10E, so the sum is 0E.
    QCOMPARE(buildLegacyWrite(hex("FE 10")).left(6).toHex(' '),
             hex("00 02 FE 10 0E 00").toHex(' '));
    QCOMPARE(buildLegacyWrite(hex("FE 10")).size(), Report::WriteSize);
    // Length byte, 63 data bytes and sum would need 65 bytes.
    QVERIFY(buildLegacyWrite(QByteArray(63, '\1')).isEmpty());
}

void TestFraming::writeForm()
{
    const QByteArray r = buildShortRequest(Report::DirRead, 0x66);
    const QByteArray w = toWriteForm(r);
    QCOMPARE(w.size(), Report::WriteSize);
    QCOMPARE(w.at(0), '\0');
    QCOMPARE(w.mid(1), r);
}

QTEST_APPLESS_MAIN(TestFraming)
#include "tst_framing.moc"
