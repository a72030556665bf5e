/*
 * Fills the emulated amplifier's presets with a reproducible pattern and, after a link-up,
 * compares what the tool's globals hold with the amplifier's images. The pattern stays within what
 * the tool can send where it matters, so that a difference points at a misplaced or lost byte and
 * not at a clipped value. The comparison covers settings for preset 0 only, but names for all
 * presets.
 */
#include "devicestate.h"

#include "appvar.h"
#include "emulatedamplifier.h"
#include "scenefile.h"

#include <cstring>

void fillDevice(EmulatedAmplifier &amp, int seed)
{
    for (int p = 0; p < AppVarLimits::SceneCount; ++p) {
        AppVar img = amp.image(p);
        auto *raw = reinterpret_cast<quint8 *>(&img);
        // The multiplier 7 alone repeats after 256 bytes; the (i >> 8) term tells such offsets
        // apart. Offset 300 of preset 1 with seed 0 gives 2100 + 13 + 31 = 2144, stored as 96.
        // outChannelCount and what follows it are not patterned.
        for (int i = 0; i < int(offsetof(AppVar, outChannelCount)); ++i)
            raw[i] = quint8((i * 7 + (i >> 8) * 13 + p * 31 + seed) & 0xFF);
        // EQ gains and output delays the tool sends (it cuts others as they
        // come in; 500 samples is the smallest model's limit).
        auto sendable = [](EqBandRecord *bands, int count) {
            // Taken as unsigned first, since a negative gain would leave a negative remainder.
            for (int b = 0; b < count; ++b)
                bands[b].gain = qint16(quint16(bands[b].gain) % (SentGain::MaxCode + 1));
        };
        for (OutChannelRecord &rec : img.out) {
            sendable(rec.bands, AppVarLimits::OutputBands);
            const quint16 word = rec.phaseDelayWord;
            // Keeps the top bit and brings the low 15 bits into 0 to 500: 0x83E8 holds 1000, which
            // becomes 499, so the word is 0x81F3.
            rec.phaseDelayWord = quint16((word & 0x8000) | (word & 0x7FFF) % 501);
        }
        for (InChannelRecord &rec : img.in)
            sendable(rec.bands, AppVarLimits::InputBands);
        // The whole field is compared later, so no pattern bytes may remain behind the text.
        std::memset(img.name, 0, sizeof img.name);
        const QByteArray name = "Szene " + QByteArray::number(p) + " \xC3\xA4";
        std::memcpy(img.name, name.constData(), size_t(name.size()));
        if (p == 0) {
            img.thresholds[0] = 60;
            img.thresholds[1] = 0xFFE2; // -30 dB as the device keeps it
            img.thresholds[2] = 45;
        }
        amp.setImage(p, img);
    }
}

QString linkUpDifference(const EmulatedAmplifier &amp, int outs, int ins)
{
    // The tool cuts what the device holds beyond what it sends as it reads it.
    AppVar device = amp.image(0);
    // Changes only the local copy; the limit follows the global selectedModel, which must match
    // the amplifier.
    cutToSendable(device, outs, ins, delayLimit(selectedModel));
    const struct
    {
        const char *what;
        int offset;
        // Inputs start behind room for 16 outputs, 128 + 16 * 272 = 4480, however few are
        // compared. The byte reported counts from the start of AppVar: 400 is the first byte of
        // the second output.
        int length;
    } spans[] = {{"header", 0, 128}, {"outputs", 128, outs * 272}, {"inputs", 4480, ins * 128}};
    const auto *live = reinterpret_cast<const quint8 *>(&liveAppVar);
    const auto *dev = reinterpret_cast<const quint8 *>(&device);
    for (const auto &s : spans) {
        for (int i = s.offset; i < s.offset + s.length; ++i) {
            if (live[i] != dev[i])
                return QStringLiteral("%1: byte %2 is %3, the device has %4")
                        .arg(QLatin1String(s.what))
                        .arg(i)
                        .arg(live[i])
                        .arg(dev[i]);
        }
    }
    // Read back as the signed 16-bit value the tool sends.
    for (int t = 0; t < 3; ++t) {
        if (liveAppVar.thresholds[t] != int(qint16(device.thresholds[t])))
            return QStringLiteral("threshold %1: %2, the device has %3")
                    .arg(t + 1)
                    .arg(liveAppVar.thresholds[t])
                    .arg(device.thresholds[t]);
    }
    for (int p = 0; p < AppVarLimits::SceneCount; ++p) {
        const AppVar scene = amp.image(p);
        if (std::memcmp(sceneNames[p], scene.name, AppVarLimits::SceneNameSize) != 0)
            return QStringLiteral("name of scene %1: \"%2\", the device has \"%3\"")
                    .arg(p)
                    .arg(fieldText(sceneNames[p], AppVarLimits::SceneNameSize))
                    .arg(fieldText(scene.name, AppVarLimits::SceneNameSize));
    }
    return QString();
}
