// The firmware-image check.  An input is a model value (two bytes, low byte
// first), the amplifier's identification text and the image's path below a
// scratch folder (each a length byte and its bytes; one '/' makes a folder),
// then the image's bytes.  The verdict must follow the rule groups, an image
// passes exactly when the emulated amplifier's boot loader would take its
// checksum, and a rule that holds keeps holding for a longer path or a longer
// identification text.

#include "emulatorcodec.h"
#include "fuzzcheck.h"
#include "imagerule.h"

#include <QDir>
#include <QFile>

namespace {
QString component(QString part)
{
    part.replace(QChar(0), QLatin1Char('_'));
    return part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")
            ? QStringLiteral("_")
            : part;
}

// The input's name as a path below the scratch folder, with at most one
// folder of its own.
QString imagePath(const QString &name)
{
    const int slash = name.indexOf(QLatin1Char('/'));
    const QString file = component(slash < 0 ? name : name.mid(slash + 1).remove('/'));
    QString folder = scratchPath(QStringLiteral("images"));
    if (slash >= 0)
        folder += QLatin1Char('/') + component(name.left(slash));
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + file;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    initFuzzTarget(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const quint8 low = in.byte();
    const Select model = low | Select(in.byte()) << 8;
    const QString info = QString::fromLatin1(in.bytes(in.byte() % 17));
    const QString path = imagePath(QString::fromLatin1(in.bytes(in.byte() % 65)));
    const QByteArray image = in.rest();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(image) != image.size())
        propertyFailed(QStringLiteral("cannot write ") + path);
    file.close();

    const ImageCheck verdict = checkFirmwareImage(model, info, path);
    QDir(scratchPath(QStringLiteral("images"))).removeRecursively();

    const ImageRuleGroup *group = imageRuleGroup(model);
    require((verdict == ImageCheck::WrongModel) == !group, "the model verdict is wrong");
    if (!group)
        return 0;
    const bool named = group->accepts(path, info);
    require((verdict == ImageCheck::WrongFile) == !named, "the naming verdict is wrong");
    if (!named)
        return 0;
    require(group->accepts(QStringLiteral("/folder") + path, info),
            "a rule stops holding for a longer path");
    require(group->accepts(path, QLatin1Char('<') + info + QLatin1Char('>')),
            "a rule stops holding for a longer identification");
    require(verdict != ImageCheck::Unreadable, "an image just written cannot be read");
    // The boot loader adds up what it is sent, all but the last byte, and
    // compares the sum with that byte; the transfer needs one image byte.
    const int n = image.size();
    const bool loaderTakes = n >= 2
            && EmulatorCodec::sum8(reinterpret_cast<const quint8 *>(image.constData()), n - 1)
                    == quint8(image[n - 1]);
    require((verdict == ImageCheck::Accepted) == loaderTakes,
            "the checksum verdict differs from the boot loader's");
    require(verdict != ImageCheck::Accepted || path.endsWith(QLatin1String(".img")),
            "an accepted image is not an .img file");
    return 0;
}
