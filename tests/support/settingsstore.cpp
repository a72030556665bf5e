/*
 * Opens the store under a fixed organization and application name.
 */
#include "settingsstore.h"

QSettings settingsStore()
{
    return QSettings(QStringLiteral("Korvex-QZN"), QStringLiteral("sonavox"));
}
