#ifndef APPSETTINGS_H
#define APPSETTINGS_H

#include <QSettings>
#include <QString>

// The program's settings store: language, and the folders last used for
// firmware images and scene files.
namespace AppSettings {

constexpr const char *Organisation = "Korvex-QZN";
constexpr const char *Application = "sonavox";

inline QSettings store()
{
    return QSettings(QLatin1String(Organisation), QLatin1String(Application));
}

} // namespace AppSettings

#endif // APPSETTINGS_H
