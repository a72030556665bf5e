#pragma once

#include <QtGlobal>

// Plain constants of the amplifier link: USB ids and framed command codes.
// Shared by the tool and the emulated amplifier; nothing here builds a report.

namespace Usb {
constexpr quint16 VendorId = 0x048E;
constexpr quint16 ProductNormal = 0x5752;
constexpr quint16 ProductUpdate = 0x584F;
} // namespace Usb

namespace Cmd {
constexpr quint8 Eq = 0x10;
constexpr quint8 HighPass = 0x11;
constexpr quint8 LowPass = 0x12;
constexpr quint8 Volume = 0x20;
constexpr quint8 Mute = 0x21;
constexpr quint8 Delay = 0x22;
constexpr quint8 Phase = 0x23;
constexpr quint8 ChannelName = 0x50;
constexpr quint8 KeepAlive = 0x66;
constexpr quint8 PresetChunk = 0x80;
constexpr quint8 SceneDelete = 0x81;
constexpr quint8 PresetName = 0x86;
constexpr quint8 EqBypass = 0xA0;
constexpr quint8 EqReset = 0xA1;
constexpr quint8 MixVolume = 0xA2;
constexpr quint8 Source = 0xA3;
constexpr quint8 MixIn = 0xA4;
constexpr quint8 Subwoofer = 0xA5;
constexpr quint8 DelayGroups = 0xA6;
constexpr quint8 AutoMute = 0xA7;
constexpr quint8 PowerSave = 0xA8;
constexpr quint8 LinkGroups = 0xA9;
constexpr quint8 Bridge = 0xAA;
constexpr quint8 ActiveChannels = 0xAD;
constexpr quint8 Threshold = 0xB1;
constexpr quint8 FactoryReset = 0xC0;
constexpr quint8 PresetPassword = 0xC8;
constexpr quint8 DeviceId = 0xF0;
constexpr quint8 DeviceModel = 0xF1;
constexpr quint8 DeviceNumber = 0xF2;
constexpr quint8 DeviceDate = 0xF3;
constexpr quint8 DeviceVersion = 0xF4;

// Writes that only set a value: a newer write for the same target (the command
// and its address fields; for 0x10 also the band) supersedes one still waiting
// to be sent.  A channel's name is such a value: only its last one matters.
// Scene operations, uploads, resets and reads never merge.
constexpr bool mergesAsValueWrite(quint8 command)
{
    switch (command) {
    case ChannelName:
    case Eq:
    case HighPass:
    case LowPass:
    case Volume:
    case Mute:
    case Delay:
    case Phase:
    case EqBypass:
    case MixVolume:
    case Source:
    case MixIn:
    case Subwoofer:
    case DelayGroups:
    case AutoMute:
    case PowerSave:
    case LinkGroups:
    case Bridge:
    case ActiveChannels:
    case Threshold:
        return true;
    default:
        return false;
    }
}

// The device takes no report for this long after an EQ reset.
constexpr int EqResetSettleMs = 200;
} // namespace Cmd

// Legacy update request 01 14 14: the only legacy report of the normal mode.
namespace LegacyCmd {
constexpr quint8 UpdateRequest = 0x14;
} // namespace LegacyCmd
