#include "deviceworker.h"
#include "emulatorinstaller.h"
#include "startup.h"
#include "windowmemory.h"

#include <cstdio>
#include <cstdlib>
#include <QApplication>

int main(int argc, char *argv[])
{
    // Before anything opens the device: KORVEX_AMP_EMULATOR swaps hidapi for
    // the emulated amplifier.
    EmulatorInstaller::installFromEnvironment();
    WindowMemory::keepFreedPages();
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    const int code = runKorvex(app, QApplication::applicationFilePath());
    // A worker still inside a device call would return into whatever the
    // end of the program destroys (the emulated amplifier among it): the
    // process ends without tearing anything down.
    if (WorkerHost::lingering() > 0) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    EmulatorInstaller::uninstall();
    return code;
}
