/*
 * Builds reports from hex text: framed() puts header, length and CRC around a body and lets
 * padded() fill up with zeros.
 */
#include "reportbytes.h"

#include "emulatorcodec.h"

namespace ReportBytes {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray padded(const QByteArray &head, int size)
{
    return head + QByteArray(size - head.size(), '\0');
}

QByteArray framed(const QByteArray &body)
{
    QByteArray r = hex("A5 5A") + QByteArray(1, char(body.size())) + QByteArray(1, '\0') + body;
    // The CRC skips A5 5A and covers length, zero byte and body: for a 3-byte body 5 bytes, with
    // the CRC at offsets 7 and 8, low byte first.
    const quint16 crc = EmulatorCodec::crc16(reinterpret_cast<const quint8 *>(r.constData()) + 2,
                                             body.size() + 2);
    r.append(char(crc & 0xFF)).append(char(crc >> 8));
    return padded(r);
}

QByteArray framed(const char *bodyHex)
{
    return framed(hex(bodyHex));
}

} // namespace ReportBytes
