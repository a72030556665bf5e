/*
 * Builds the 64-byte reports the device sends, each closed by its check value: framedAnswer() runs
 * crc16() over length and body, legacyReport() runs sum8() over the payload alone. The functions
 * share no state, and a payload that does not fit gives an empty array, never a cut one.
 */
#include "emulatorcodec.h"

namespace EmulatorCodec {

quint16 crc16(const quint8 *data, int length)
{
    quint16 crc = 0;
    for (int i = 0; i < length; ++i) {
        // Bits enter from the top with a zero start value, so the single byte 01 gives 0x1021.
        crc ^= quint16(data[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

QByteArray framedAnswer(quint8 type, quint8 command, const QByteArray &payload)
{
    const int n = 3 + payload.size();
    if (6 + n > ReportSize)
        return QByteArray();
    QByteArray r(ReportSize, '\0');
    r[0] = char(0xA5);
    r[1] = char(0x5A);
    r[2] = char(n & 0xFF);
    r[3] = char(n >> 8);
    r[4] = char(type);
    r[5] = 0;
    r[6] = char(command);
    r.replace(7, payload.size(), payload);
    // With an empty payload n is 3: the CRC covers offsets 2 to 6 and lands at 7 and 8, low byte
    // first.
    const quint16 crc = crc16(reinterpret_cast<const quint8 *>(r.constData()) + 2, n + 2);
    r[4 + n] = char(crc & 0xFF);
    r[5 + n] = char(crc >> 8);
    return r;
}

quint8 sum8(const quint8 *data, int length)
{
    quint8 s = 0;
    for (int i = 0; i < length; ++i)
        s = quint8(s + data[i]);
    return s;
}

// The payload 01 02 becomes 02 01 02 03, then zeros.
QByteArray legacyReport(const QByteArray &payload)
{
    QByteArray r(ReportSize, '\0');
    if (payload.size() > ReportSize - 2)
        return QByteArray();
    r[0] = char(payload.size());
    r.replace(1, payload.size(), payload);
    r[1 + payload.size()]
            = char(sum8(reinterpret_cast<const quint8 *>(payload.constData()), payload.size()));
    return r;
}

} // namespace EmulatorCodec
