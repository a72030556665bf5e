#include "scenenametext.h"

#include <QCoreApplication>

namespace SceneNameText {

QString presetWord()
{
    return QCoreApplication::translate("CCTitleBar", "预设 ");
}

bool isDeviceDefault(const QString &name, int slot)
{
    // Exactly as the device writes it: any other spelling is a user's.
    return name == QLatin1String("Preset ") + QString::number(slot);
}

QString shown(const QString &name, int slot)
{
    return isDeviceDefault(name, slot) ? presetWord() + QString::number(slot) : name;
}

} // namespace SceneNameText
