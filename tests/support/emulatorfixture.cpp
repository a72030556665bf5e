#include "emulatorfixture.h"

#include "deviceworker.h"
#include "emulatorinstaller.h"

#include <QtGlobal>

EmulatorFixture::EmulatorFixture(Select model, const QString &stateFile)
    : amplifier(EmulatorInstaller::install(model, stateFile))
{
}

EmulatorFixture::~EmulatorFixture()
{
    // Workers their owners let go may still be on their way out, through
    // the amplifier's handles: it goes after them, as at the program's end.
    if (!WorkerHost::finish(StoppedWorkersWaitMs))
        qWarning("EmulatorFixture: a stopped worker is still in a device call");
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
