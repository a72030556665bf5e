#include "scenenametext.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace SceneNameText {

QString presetWord()
{
    return QCoreApplication::translate("CCTitleBar", "预设 ");
}

bool isDeviceDefault(const QString &name, int slot)
{
    static const QRegularExpression deviceDefault(QStringLiteral("^\\s*Preset\\s*(\\d+)\\s*$"),
                                                  QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = deviceDefault.match(name);
    return match.hasMatch() && match.captured(1).toInt() == slot;
}

QString shown(const QString &name, int slot)
{
    return isDeviceDefault(name, slot) ? presetWord() + QString::number(slot) : name;
}

} // namespace SceneNameText
