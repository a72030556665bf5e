/*
 * Builds and checks the two report formats of the USB link. Framed reports carry two head bytes, a
 * 16-bit length, the body and a CRC; legacy ones carry a length byte, the payload and a byte sum.
 * The request builders assemble a body and leave framing to buildFramedReport, whose result
 * toWriteForm shifts by one byte for sending, while buildLegacyWrite already includes that leading
 * byte. A builder given a bad length returns an empty array, which callers must check for.
 */
#include "report.h"
#include "logging.h"

#include <array>
#include <QDebug>
#include <QString>

quint8 linkType = Report::LinkFramed;

namespace {
// Entry i is the CRC of the single byte i, top bit first. For i = 1 the bit reaches 0x8000 after
// seven shifts and the eighth folds in the polynomial, so table[1] is 0x1021.
constexpr std::array<quint16, 256> makeCrcTable()
{
    std::array<quint16, 256> table{};
    for (int i = 0; i < 256; ++i) {
        quint16 crc = quint16(i << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
        table[size_t(i)] = crc;
    }
    return table;
}
constexpr std::array<quint16, 256> crcTable = makeCrcTable();
} // namespace

int crc16Ccitt(const void *data, int len)
{
    if (!data || len <= 0)
        return 0;
    const auto *p = static_cast<const quint8 *>(data);
    quint16 crc = 0;
    for (int i = 0; i < len; ++i)
        crc = quint16((crc << 8) ^ crcTable[((crc >> 8) ^ p[i]) & 0xFF]);
    return crc;
}

QByteArray buildFramedReport(const QByteArray &body)
{
    const int n = body.size();
    if (n < 1 || n > Report::MaxRequestLength) {
        qCDebug(lcUsb) << "buildFramedReport"
                       << "error!!!!" << n;
        return QByteArray();
    }
    QByteArray r(Report::Size, '\0');
    r[0] = char(Report::Head0);
    r[1] = char(Report::Head1);
    r[2] = char(n & 0xFF);
    r[3] = char((n >> 8) & 0xFF);
    r.replace(4, n, body);
    // The CRC covers the length field and the body but not the head bytes. A two-byte body has its
    // length in bytes 2-3, itself in 4-5 and the CRC of those four bytes in 6-7, low byte first.
    const int crc = crc16Ccitt(r.constData() + 2, n + 2);
    r[4 + n] = char(crc & 0xFF);
    r[5 + n] = char((crc >> 8) & 0xFF);
    return r;
}

QByteArray buildFramedRequest(quint8 direction, quint8 command, quint8 selector, quint8 inChannel,
                              quint8 outChannel, const QByteArray &data)
{
    QByteArray body;
    body.reserve(5 + data.size());
    body.append(char(direction));
    body.append(char(command));
    body.append(char(selector));
    body.append(char(inChannel));
    body.append(char(outChannel));
    body.append(data);
    return buildFramedReport(body);
}

QByteArray buildShortRequest(quint8 direction, quint8 command)
{
    QByteArray body;
    body.append(char(direction));
    body.append(char(command));
    return buildFramedReport(body);
}

bool framedReportValid(const QByteArray &report)
{
    if (report.size() < Report::Size)
        return false;
    const auto *p = reinterpret_cast<const quint8 *>(report.constData());
    if (p[0] != Report::Head0 || p[1] != Report::Head1)
        return false;
    const int n = p[2] | (p[3] << 8);
    // The length comes from the report itself and decides how far the CRC reads, so it is bounded
    // first.
    if (n < 1 || n > Report::MaxRequestLength)
        return false;
    const int crc = crc16Ccitt(p + 2, n + 2);
    return p[4 + n] == (crc & 0xFF) && p[5 + n] == ((crc >> 8) & 0xFF);
}

QByteArray buildLegacyWrite(const QByteArray &payload)
{
    const int len = payload.size();
    if (len > Report::Size - 2) {
        qCDebug(lcUsb) << "buildLegacyWrite"
                       << "error!!!!" << len;
        return QByteArray();
    }
    // Byte 0 stays 0 as the report ID hidapi expects in front of the data. Payload 0x14 gives 00
    // 01 14 14: ID, length, payload, sum.
    QByteArray w(Report::WriteSize, '\0');
    w[1] = char(len);
    quint8 sum = 0;
    for (int i = 0; i < len; ++i) {
        w[2 + i] = payload[i];
        sum = quint8(sum + quint8(payload[i]));
    }
    w[2 + len] = char(sum);
    return w;
}

bool legacyReportValid(const quint8 *report, int size)
{
    if (!report || size < 1)
        return false;
    const int len = report[0];
    // The second test keeps the checksum at index len + 1 inside the buffer. Received reports have
    // no leading ID byte, so the length sits at index 0.
    if (len > Report::Size - 2 || len + 1 >= size)
        return false;
    quint8 sum = 0;
    for (int i = 1; i <= len; ++i)
        sum = quint8(sum + report[i]);
    return sum == report[len + 1];
}

QByteArray toWriteForm(const QByteArray &report)
{
    QByteArray w(Report::WriteSize, '\0');
    // Removed and inserted lengths are equal, so the buffer keeps its size and a short report
    // stays zero-padded.
    w.replace(1, qMin(report.size(), int(Report::Size)), report.left(Report::Size));
    return w;
}

void dumpRecvReport(const char *tag, const uint8_t *report)
{
    QString text;
    // Reads 32 bytes unconditionally, so the caller's buffer must hold at least that many.
    for (int i = 0; i < 32; ++i) {
        const QString hex = QString("%1").arg(report[i], 2, 16, QLatin1Char('0')).toUpper();
        text += (i == 6) ? QString("[%1] ").arg(hex) : QString("%1 ").arg(hex);
    }
    qCDebug(lcUsb) << tag << "recv:" << text;
}
