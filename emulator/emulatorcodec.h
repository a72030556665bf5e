#pragma once

#include <QByteArray>
#include <QtGlobal>

// The emulated amplifier's own framing code, written apart from the tool's so
// that a framing fault on one side shows on the other.
namespace EmulatorCodec {
constexpr int ReportSize = 64;

// CRC-16/XMODEM, bit by bit (the tool uses a table).
quint16 crc16(const quint8 *data, int length);

// The 8-bit wrapping sum of the legacy reports and of the firmware image.
quint8 sum8(const quint8 *data, int length);

// A framed answer: A5 5A, N, type, 00, command, payload from offset 7, CRC.
// Empty when the payload does not fit.
QByteArray framedAnswer(quint8 type, quint8 command, const QByteArray &payload);

// A legacy report as the device sends it: L, payload, sum, zeros.
QByteArray legacyReport(const QByteArray &payload);

inline int word(const quint8 *p)
{
    return p[0] | (p[1] << 8);
}
} // namespace EmulatorCodec
