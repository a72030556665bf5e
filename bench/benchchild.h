#pragma once

// What the benchmarks that measure a model window in a process of its own
// share: the child sets itself up as the program does, and the parent starts
// it in its own environment.

#include "appfonts.h"
#include "benchcommon.h"
#include "deviceinfo.h"
#include "emulatorinstaller.h"
#include "focusmark.h"
#include "modelflags.h"
#include "wheelrule.h"

#include <QApplication>
#include <QProcess>

namespace Bench {

// Before the child makes its application: `model`'s emulated amplifier and
// the program's high-DPI handling.
inline void childBeforeApp(Select model)
{
    EmulatorInstaller::install(model);
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
}

// Once it has: no log lines, the program's fonts, focus mark and wheel rule,
// and the model identified as `label`.
inline void childAfterApp(QApplication &app, Select model, const QString &label)
{
    quiet();
    installAppFonts(app);
    FocusMark::follow();
    WheelRule::follow();
    deviceInfo = label;
    selectedModel = model;
}

// This process's environment for a child.  In a sanitized build on an X
// server the checks find the window system's libraries (GL memory held at
// exit, the keyboard library's counted strings taken for unterminated ones);
// a figure needs no verdict on them.
inline QProcessEnvironment childEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS"))
                       + QStringLiteral(":detect_leaks=0:strict_string_checks=0"));
    return env;
}

} // namespace Bench
