#pragma once

#include "report.h"

#include <QByteArray>

// Expected reports written out by hand in tests: hex text to bytes, padding to
// a report's size, and a framed request with its CRC computed by the
// emulator's code, so a framing fault in the tool shows as a mismatch.
namespace ReportBytes {

// "A5 5A 02" -> the bytes; spaces are ignored.
QByteArray hex(const char *text);
QByteArray padded(const QByteArray &head, int size = Report::Size);
// A framed request from its body (direction onwards).
QByteArray framed(const QByteArray &body);
QByteArray framed(const char *bodyHex);

} // namespace ReportBytes
