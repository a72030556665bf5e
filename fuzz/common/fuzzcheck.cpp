/*
 * Sets up the process for a fuzz target, reports failed properties and cuts the input into byte
 * arrays. initFuzzTarget() has to run first, as it creates the application object and checks the
 * scratch folder that scratchPath() relies on.
 */
#include "fuzzcheck.h"

#include <cstdio>
#include <cstdlib>
#include <QCoreApplication>
#include <QTemporaryDir>

namespace {
void quiet(QtMsgType, const QMessageLogContext &, const QString &) { }

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}
} // namespace

void initFuzzTarget(int *argc, char ***argv)
{
    // Kept for the whole run; libFuzzer never returns to tear it down.
    new QCoreApplication(*argc, *argv);
    if (qEnvironmentVariableIsEmpty("KORVEX_FUZZ_LOG"))
        qInstallMessageHandler(quiet);
    if (!scratch().isValid())
        propertyFailed(QStringLiteral("no scratch folder: ") + scratch().errorString());
}

QString scratchPath(const QString &name)
{
    return scratch().filePath(name);
}

// Writes to stderr directly, so the message appears even when quiet() has muted Qt's logging.
void propertyFailed(const QString &what)
{
    std::fprintf(stderr, "==property== %s\n", what.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

QByteArray FuzzInput::bytes(int count)
{
    QByteArray out(count, '\0');
    // Stops at the end of the input: asking for 4 bytes with 2 left gives those 2 and two zeros.
    for (int i = 0; i < count && left > 0; ++i)
        out[i] = char(byte());
    return out;
}

QByteArray FuzzInput::rest()
{
    const QByteArray out(reinterpret_cast<const char *>(data), int(left));
    data += left;
    left = 0;
    return out;
}
