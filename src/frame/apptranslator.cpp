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

bool installLanguage(const QString &code)
{
    // The new ones exist before the old ones go, so each is a new object.
    QTranslator *toolkit = load(toolkitTranslationFile(code));
    // Installed last, so the program's own texts are looked up first.
    QTranslator *own = load(code.isEmpty() ? QString() : translationFile(code));
    removeLanguage();
    qtTranslator = toolkit;
    appTranslator = own;
    return !own->isEmpty();
}

void removeLanguage()
{
    drop(appTranslator);
    drop(qtTranslator);
}
