#include "apptranslator.h"

#include "logging.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator *appTranslator = nullptr;
QTranslator *qtTranslator = nullptr;

namespace {
struct Language
{
    const char *code;
    const char *toolkit; // the toolkit's locale name
};
// In the order of the settings dialog's list.
const Language Listed[] = {
        {"cn", "zh_CN"}, {"en", "en"}, {"de", "de"}, {"fr", "fr"},
        {"it", "it"},    {"sp", "es"}, {"kr", "ko"},
};

struct SystemLanguage
{
    const char *name; // QLocale::languageToString
    const char *code;
};
const SystemLanguage SystemLanguages[] = {
        {"Chinese", "cn"}, {"English", "en"}, {"French", "fr"}, {"German", "de"},
        {"Italian", "it"}, {"Spanish", "sp"}, {"Korean", "kr"},
};

// The default locale is the program's choice once a language is installed,
// so the system's is kept apart.
QLocale &standInSystem()
{
    static QLocale locale = QLocale::system();
    return locale;
}

void drop(QTranslator *&translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

// A translator owned by the application (when there is one), loaded from
// `file` and installed; one that does not load stays out.
QTranslator *load(const QString &file)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (file.isEmpty() || !translator->load(file)) {
        qCDebug(lcFrame) << "installLanguage"
                         << "cannot load" << file;
        return translator;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}
} // namespace

QLocale systemLocale()
{
    return standInSystem();
}

void setSystemLocale(const QLocale &locale)
{
    standInSystem() = locale;
}

QString systemLanguageCode()
{
    const QString system = QLocale::languageToString(systemLocale().language());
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
        return QLatin1String(Listed[index - 1].code);
    return QString();
}

QString translationFile(const QString &code)
{
    return QStringLiteral(":/language/korvex_") + code + QStringLiteral(".qm");
}

QString toolkitLocaleName(const QString &code)
{
    for (const Language &l : Listed) {
        if (code == QLatin1String(l.code))
            return QLatin1String(l.toolkit);
    }
    return QString();
}

QString toolkitTranslationFile(const QString &code)
{
    const QString locale = toolkitLocaleName(code);
    if (locale.isEmpty())
        return QString();
    return QDir(QLibraryInfo::location(QLibraryInfo::TranslationsPath))
            .filePath(QStringLiteral("qtbase_") + locale + QStringLiteral(".qm"));
}

QLocale languageLocale(const QString &code)
{
    const QLocale system = systemLocale();
    const QString name = toolkitLocaleName(code);
    if (name.isEmpty())
        return system;
    const QLocale language(name);
    // The system's own country keeps its formats (de_AT, fr_CH).
    if (language.language() == system.language() && language.script() == system.script())
        return system;
    return language;
}

bool installLanguage(const QString &code)
{
    // The new ones exist before the old ones go, so each is a new object.
    QTranslator *toolkit = load(toolkitTranslationFile(code));
    // Installed last, so the program's own texts are looked up first.
    QTranslator *own = load(code.isEmpty() ? QString() : translationFile(code));
    removeLanguage();
    qtTranslator = toolkit;
    appTranslator = own;
    QLocale::setDefault(languageLocale(code));
    return !own->isEmpty();
}

void removeLanguage()
{
    drop(appTranslator);
    drop(qtTranslator);
    QLocale::setDefault(systemLocale());
}
