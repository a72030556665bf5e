#include "scenenametext.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace SceneNameText {

QString presetWord()
{
    return QCoreApplication::translate("CCTitleBar", "预设 ");
}

bool isDeviceDefault(const QString &name, QString *number)
{
    static const QRegularExpression deviceDefault(QStringLiteral("^\\s*Preset\\s*(\\d+)\\s*$"),
                                                  QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = deviceDefault.match(name);
    if (match.hasMatch() && number)
        *number = match.captured(1);
    return match.hasMatch();
}

QString shown(const QString &name)
{
    QString number;
    return isDeviceDefault(name, &number) ? presetWord() + number : name;
}

} // namespace SceneNameText
