#include "emulatorfixture.h"

#include "emulatorinstaller.h"

EmulatorFixture::EmulatorFixture(Select model, const QString &stateFile)
    : amplifier(EmulatorInstaller::install(model, stateFile))
{
}

EmulatorFixture::~EmulatorFixture()
{
    EmulatorInstaller::uninstall();
}

QByteArray EmulatorFixture::violationText() const
{
    return amplifier->violations().join(QStringLiteral("; ")).toUtf8();
}

QVector<AmpRequest> EmulatorFixture::requests(quint8 command) const
{
    QVector<AmpRequest> result;
    for (const AmpRequest &r : amplifier->received()) {
        if (r.framed && r.command == command)
            result.append(r);
    }
    return result;
}
