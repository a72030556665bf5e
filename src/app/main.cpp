#include "emulatorinstaller.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Before anything opens the device: KORVEX_AMP_EMULATOR swaps hidapi for
    // the emulated amplifier.
    EmulatorInstaller::installFromEnvironment();
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    const int code = runKorvex(app, QApplication::applicationFilePath());
    EmulatorInstaller::uninstall();
    return code;
}
