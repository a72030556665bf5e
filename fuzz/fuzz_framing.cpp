// The report framing and CRC of the tool against the emulated amplifier's own
// codec, written apart from it: on every input both must agree.  The input
// is read at once as CRC data, as a report the tool receives, as the body of
// a request the tool builds, as an answer the device builds (type, command,
// payload) and as a legacy payload.

#include "emulatorcodec.h"
#include "fuzzcheck.h"
#include "report.h"

namespace {
const quint8 *bytes(const QByteArray &a)
{
    return reinterpret_cast<const quint8 *>(a.constData());
}

// A framed report as the device side reads one: A5 5A, an N that leaves room
// for the CRC, the CRC over the length and the N bytes.
bool deviceTakesFramed(const quint8 *r)
{
    const int n = EmulatorCodec::word(r + 2);
    return r[0] == 0xA5 && r[1] == 0x5A && n >= 1 && n <= Report::Size - 6
            && EmulatorCodec::word(r + 4 + n) == EmulatorCodec::crc16(r + 2, n + 2);
}

bool deviceTakesLegacy(const quint8 *r)
{
    const int len = r[0];
    return len <= Report::Size - 2 && EmulatorCodec::sum8(r + 1, len) == r[len + 1];
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    initFuzzTarget(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray in(reinterpret_cast<const char *>(data), int(size));
    require(crc16Ccitt(data, int(size)) == EmulatorCodec::crc16(data, int(size)),
            "the CRCs differ");

    const QByteArray report = in.left(Report::Size).leftJustified(Report::Size, '\0');
    const quint8 *r = bytes(report);
    require(isFramedCandidate(r) == (r[0] >= 0xA5),
            "framed and legacy reports are told apart wrongly");
    require(framedReportValid(report) == deviceTakesFramed(r), "the framed checks differ");
    if (!isFramedCandidate(r))
        require(legacyReportValid(r) == deviceTakesLegacy(r), "the legacy sum checks differ");

    const QByteArray request = buildFramedReport(in);
    const bool fits = size >= 1 && size <= size_t(Report::MaxRequestLength);
    require(request.isEmpty() != fits, "a request body is refused or taken wrongly");
    if (fits) {
        const quint8 *q = bytes(request);
        require(request.size() == Report::Size && deviceTakesFramed(q)
                        && EmulatorCodec::word(q + 2) == int(size)
                        && request.mid(4, int(size)) == in
                        && request.mid(6 + int(size))
                                == QByteArray(Report::Size - 6 - int(size), '\0'),
                "a built request is not what the device reads");
    }

    const QByteArray head = in.left(2).leftJustified(2, '\0');
    const QByteArray answer
            = EmulatorCodec::framedAnswer(quint8(head[0]), quint8(head[1]), in.mid(2));
    require(answer.isEmpty() == (3 + qMax(0, in.size() - 2) > Report::MaxRequestLength),
            "the device refuses an answer that fits, or builds one that does not");
    require(answer.isEmpty() || framedReportValid(answer),
            "a device answer fails the tool's check");

    const QByteArray write = buildLegacyWrite(in);
    const QByteArray legacy = EmulatorCodec::legacyReport(in);
    require(write.isEmpty() == legacy.isEmpty(), "the legacy length limits differ");
    if (!write.isEmpty())
        require(write.size() == Report::WriteSize && write[0] == '\0' && write.mid(1) == legacy
                        && legacyReportValid(bytes(legacy)),
                "the legacy forms differ");
    return 0;
}
