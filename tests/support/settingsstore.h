#pragma once

#include <QSettings>

// The program's settings store, named here independently of the program so
// that a renamed store shows as a failing test.  Only ever clear it under
// CTest, which points XDG_CONFIG_HOME at a temporary folder.
QSettings settingsStore();
