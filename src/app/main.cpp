#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QWidget>

#include "emulatorinstaller.h"

int main(int argc, char *argv[])
{
    // Before anything opens the device: KORVEX_AMP_EMULATOR swaps hidapi for
    // the emulated amplifier.
    EmulatorInstaller::installFromEnvironment();
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    QFontDatabase::addApplicationFont(":/language/font/Roboto-Regular.ttf");
    QFontDatabase::addApplicationFont(":/language/font/Roboto-Bold.ttf");
    app.setFont(QFont("Roboto"));

    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setStyleSheet("background-color: #1A1818;");
    window.resize(1280, 800);
    window.show();
    return app.exec();
}
