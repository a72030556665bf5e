#pragma once

// What the benchmarks that measure a model window in processes of their own
// share: the child sets itself up as the program does; the parent sets the
// window system, starts its children, and alternates its runs with another
// build's.

#include "appfonts.h"
#include "apptranslator.h"
#include "benchcommon.h"
#include "deviceinfo.h"
#include "emulatorinstaller.h"
#include "focusmark.h"
#include "modelflags.h"
#include "wheelrule.h"
#include "windowmemory.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <QAccessible>
#include <QApplication>
#include <QPair>
#include <QProcess>
#include <QStringList>

namespace Bench {

// Before the child makes its application: `model`'s emulated amplifier, the
// program's high-DPI handling and its keeping of freed memory.
inline void childBeforeApp(Select model)
{
    EmulatorInstaller::install(model);
    WindowMemory::keepFreedPages();
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
}

// Once it has: no log lines, the program's fonts, English (the live
// measure's language), focus mark and wheel rule, and the model identified
// as `label`.  The platform's accessibility is set up, as the texts of the
// program's selection panel set it up before any window (on X it connects
// to the session bus, and where there is none starts a process to find
// one); the fonts and the memory of the window are made ready as the
// program does while its selection panel waits for the identification.
inline void childAfterApp(QApplication &app, Select model, const QString &label)
{
    quiet();
    installAppFonts(app);
    installLanguage(QStringLiteral("en"));
    QAccessible::isActive();
    preloadWindowFonts();
    WindowMemory::prepare();
    FocusMark::follow();
    WheelRule::follow();
    deviceInfo = label;
    selectedModel = model;
}

// The parent's window system, which its children inherit: the one the
// environment names, offscreen where it names none, and GL off unless it
// says otherwise, as the live measure runs.  Call before the application.
inline void windowSystemDefaults()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

// The value of "--against PATH": the same benchmark of another build, empty
// when not given.
inline QString against(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--against") == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    return {};
}

// The words a child run of `program` with `arguments` printed on its
// standard output; `env` adds to this process's environment.  Empty when the
// run failed, what the child printed (its reason) passed on.
inline QList<QByteArray> childRun(const QString &program, const QStringList &arguments,
                                  const QList<QPair<QString, QString>> &env = {})
{
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
    // In a sanitized build on an X server the checks find the window
    // system's libraries (GL memory held at exit, the keyboard library's
    // counted strings taken for unterminated ones); a figure needs no verdict
    // on them.
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("ASAN_OPTIONS"),
             e.value(QStringLiteral("ASAN_OPTIONS"))
                     + QStringLiteral(":detect_leaks=0:strict_string_checks=0"));
    for (const auto &v : env)
        e.insert(v.first, v.second);
    p.setProcessEnvironment(e);
    p.start(program, arguments);
    // A child may wait up to a minute for its window to link up.
    const bool ran = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit
            && p.exitCode() == 0;
    const QByteArray out = p.readAllStandardOutput().simplified();
    if (!ran) {
        if (!out.isEmpty())
            std::printf("%s\n", out.constData());
        return {};
    }
    return out.isEmpty() ? QList<QByteArray>() : out.split(' ');
}

// `runs` rounds of `run(program, mine)`: this benchmark's program, and where
// `other` is given that one too, the two taking turns at going first so that
// neither always runs on a machine the other has just warmed.  False, with a
// line saying which, as soon as a run fails.
inline bool alternate(int runs, const QString &other,
                      const std::function<bool(const QString &program, bool mine)> &run)
{
    const QString self = QCoreApplication::applicationFilePath();
    for (int k = 0; k < runs; ++k) {
        for (int side = 0; side < (other.isEmpty() ? 1 : 2); ++side) {
            const bool selfNow = other.isEmpty() || (side == 0) == (k % 2 == 0);
            if (!run(selfNow ? self : other, selfNow)) {
                std::printf("a run of %s failed\n", qPrintable(selfNow ? self : other));
                return false;
            }
        }
    }
    return true;
}

} // namespace Bench
