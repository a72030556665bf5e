/*
 * Converts the bass and delay-group masks between the in-memory array, the device bytes and a
 * plain int vector. Both decoders start from an all-zero record and overwrite only the elements
 * their input supplies.
 */
#include "groupsrecord.h"

#include <algorithm>

int GroupsRecord::delayGroup(int g) const
{
    return g >= 1 && g <= DelayGroups ? masks[size_t(g)] : 0;
}

void GroupsRecord::setDelayGroup(int g, int mask)
{
    if (g >= 1 && g <= DelayGroups)
        masks[size_t(g)] = mask & 0xFFFF;
}

QByteArray GroupsRecord::toDeviceBytes() const
{
    QByteArray bytes(DeviceBytes, '\0');
    for (int i = 0; i < Size; ++i) {
        bytes[2 * i] = char((masks[size_t(i)] >> 8) & 0xFF);
        bytes[2 * i + 1] = char(masks[size_t(i)] & 0xFF);
    }
    return bytes;
}

GroupsRecord GroupsRecord::fromDeviceBytes(const QByteArray &bytes, int words)
{
    GroupsRecord record;
    // An odd trailing byte is dropped by the division, and a negative `words` decodes nothing.
    const int n = std::min({words, Size, int(bytes.size() / 2)});
    // The quint8 casts stop bytes from 0x80 up sign-extending: 0x01 0x80 gives 0x0180.
    for (int i = 0; i < n; ++i)
        record.masks[size_t(i)] = (quint8(bytes[2 * i]) << 8) | quint8(bytes[2 * i + 1]);
    return record;
}

QVector<int> GroupsRecord::toVector() const
{
    return QVector<int>(masks.begin(), masks.end());
}

GroupsRecord GroupsRecord::fromVector(const QVector<int> &values)
{
    GroupsRecord record;
    const int n = std::min(int(values.size()), Size);
    for (int i = 0; i < n; ++i)
        record.masks[size_t(i)] = values[i] & 0xFFFF;
    return record;
}
