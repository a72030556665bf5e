#ifndef POWERMUTERECORD_H
#define POWERMUTERECORD_H

#include <QByteArray>
#include <QtGlobal>

// Auto-mute time and power-save word as the device takes them: byte 0 the
// mute seconds, bytes 1-2 the power word low byte first (bits 0-14 seconds,
// bit 15 power-save on). Signals carry it as a 3-byte QByteArray copy, so no
// receiver ever owns or frees the sender's memory.
struct PowerMuteRecord
{
    static constexpr int Size = 3;
    static constexpr quint16 PowerOnBit = 0x8000;
    static constexpr quint16 SecondsMask = 0x7FFF;

    quint8 muteTime = 0;
    quint16 powerWord = 0;

    static PowerMuteRecord make(quint8 muteSeconds, quint16 powerSeconds, bool powerOn)
    {
        PowerMuteRecord r;
        r.muteTime = muteSeconds;
        r.powerWord = quint16((powerSeconds & SecondsMask) | (powerOn ? PowerOnBit : 0));
        return r;
    }

    QByteArray toBytes() const
    {
        QByteArray b(Size, '\0');
        b[0] = char(muteTime);
        b[1] = char(powerWord & 0xFF);
        b[2] = char(powerWord >> 8);
        return b;
    }

    // False for anything but exactly three bytes.
    static bool fromBytes(const QByteArray &bytes, PowerMuteRecord *out)
    {
        if (bytes.size() != Size || !out)
            return false;
        out->muteTime = quint8(bytes[0]);
        out->powerWord = quint16(quint8(bytes[1]) | (quint8(bytes[2]) << 8));
        return true;
    }
};

#endif // POWERMUTERECORD_H
