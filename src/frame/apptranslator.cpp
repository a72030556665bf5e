#include "apptranslator.h"

#include <QLocale>

QTranslator *appTranslator = nullptr;

namespace {
const char *const ListedCodes[] = {"cn", "en", "de", "fr", "it", "sp", "kr"};

struct SystemLanguage
{
    const char *name; // QLocale::languageToString
    const char *code;
};
const SystemLanguage SystemLanguages[] = {
        {"Chinese", "cn"}, {"English", "en"}, {"French", "fr"}, {"German", "de"},
        {"Italian", "it"}, {"Spanish", "sp"}, {"Korean", "kr"},
};
} // namespace

QString systemLanguageCode()
{
    const QString system = QLocale::languageToString(QLocale().language());
    for (const SystemLanguage &l : SystemLanguages) {
        if (system == QLatin1String(l.name))
            return QLatin1String(l.code);
    }
    return QStringLiteral("en");
}

QString languageCode(int index)
{
    if (index == 0)
        return systemLanguageCode();
    if (index >= 1 && index <= 7)
        return QLatin1String(ListedCodes[index - 1]);
    return QString();
}

QString translationFile(const QString &code)
{
    return QStringLiteral(":/language/korvex_") + code + QStringLiteral(".qm");
}
