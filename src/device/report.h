#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <cstdint>

// USB HID report framing shared by every device path.
//
// Framed request: A5 5A, N (LE, bytes from offset 4 to the last data byte),
// direction, command, selector, input channel, output channel, data, CRC-16.
// Legacy report: length L, payload, 8-bit sum.  Reports are 64 bytes as read
// and are written as 65 bytes behind report id 0.

namespace Report {
constexpr int Size = 64;      // a report as read
constexpr int WriteSize = 65; // report id 0 + report

constexpr quint8 Head0 = 0xA5;
constexpr quint8 Head1 = 0x5A;

constexpr quint8 DirRead = 0x01;
constexpr quint8 DirWrite = 0x02;
constexpr quint8 AnswerRead = 0x81;
constexpr quint8 AnswerWrite = 0x82;

// Value of `linkType` meaning the device speaks the framed protocol.
constexpr quint8 LinkFramed = 0x88;

// Largest N a request can carry: its CRC must end by offset 63.
constexpr int MaxRequestLength = Size - 6;
} // namespace Report

// Framing selector; starts at Report::LinkFramed.
extern quint8 linkType;

// CRC-16/XMODEM (polynomial 0x1021, initial 0, no reflection, no final XOR).
// A length of 0 or less gives 0.
int crc16Ccitt(const void *data, int len);

// Builds a 64-byte framed report: A5 5A, N = body.size(), body, CRC (low byte
// first), zeros.  `body` starts at the direction byte.  An empty result means
// the body does not fit (logged).
QByteArray buildFramedReport(const QByteArray &body);

// Framed request with the selector triple: direction, command, selector,
// input channel, output channel, then `data`.
QByteArray buildFramedRequest(quint8 direction, quint8 command, quint8 selector,
                              quint8 inChannel, quint8 outChannel,
                              const QByteArray &data = QByteArray());

// Short framed request of direction and command only (N = 2), as the
// keep-alive and the identification request.
QByteArray buildShortRequest(quint8 direction, quint8 command);

// True when a 64-byte report starts with A5 5A and its length and CRC are
// consistent.  The tool accepts device answers without this check; it serves
// tests and diagnostics.
bool framedReportValid(const QByteArray &report);

// Legacy write form: 65 bytes 00, L, payload, sum.  Empty when L exceeds 62.
QByteArray buildLegacyWrite(const QByteArray &payload);

// Sum check of a legacy report as read (L, payload, sum).  A report whose L
// leaves no room for its sum inside the 64 bytes fails.
bool legacyReportValid(const quint8 *report, int size = Report::Size);

// A report counts as framed when its first byte is 0xA5 or more; such reports
// are never sum-checked.
inline bool isFramedCandidate(const quint8 *report)
{
    return report[0] >= Report::Head0;
}

// The 65-byte write form of a 64-byte report: report id 0 in front.
QByteArray toWriteForm(const QByteArray &report);

// Logs `tag`, "recv:" and the first 32 bytes as hexadecimal, byte 6 in brackets.
void dumpRecvReport(const char *tag, const uint8_t *report);
