#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QVector>
#include <array>

// The subwoofer channels and the sixteen delay groups, as the button row, the
// output sections, the windows and the USB worker share them: element 0 is the
// BassMask (bit c = output channel c, 0-based, at most four bits), elements 1
// to 16 the delay-group masks (bit c = channel c belongs to group g).  Only the
// low 16 bits of each element carry meaning.  Device and scene data carry the
// same record as 34 bytes: 17 16-bit words, high byte first.
struct GroupsRecord
{
    static constexpr int Size = 17;
    static constexpr int DelayGroups = 16;
    static constexpr int DeviceBytes = 2 * Size;

    std::array<int, Size> masks{};

    int bassMask() const { return masks[0]; }
    void setBassMask(int mask) { masks[0] = mask & 0xFFFF; }
    // Delay group g, 1-based (1..16); 0 outside that range.
    int delayGroup(int g) const;
    void setDelayGroup(int g, int mask);

    int &operator[](int i) { return masks[size_t(i)]; }
    int operator[](int i) const { return masks[size_t(i)]; }
    bool operator==(const GroupsRecord &o) const { return masks == o.masks; }
    bool operator!=(const GroupsRecord &o) const { return masks != o.masks; }

    // The 34-byte device form.
    QByteArray toDeviceBytes() const;
    // Decodes the first `words` words of the 34-byte form (the rest stay 0);
    // a shorter array yields only the words it holds.
    static GroupsRecord fromDeviceBytes(const QByteArray &bytes, int words = Size);
    QVector<int> toVector() const;
    static GroupsRecord fromVector(const QVector<int> &values);
};

Q_DECLARE_METATYPE(GroupsRecord)
