/*
 * Watches and ends other processes from a test, by polling every 50 ms with QTest::qWait() so that
 * this process's events still run meanwhile. Process state comes from /proc, so it needs Linux.
 */
#include "processstate.h"

#include <csignal>
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QTest>

bool processRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The name in parentheses may itself hold a ")", so the last one is sought; the state letter
    // follows after one space, and Z marks a zombie.
    const int close = line.lastIndexOf(')');
    return close > 0 && line.mid(close + 2, 1) != "Z";
}

qint64 lockHolder(const QString &path, QString *app, int timeoutMs)
{
    QLockFile probe(path);
    QElapsedTimer clock;
    clock.start();
    do {
        qint64 pid = 0;
        QString host;
        // The recorded pid counts only if the lock also refuses tryLock(0), as a lock file can
        // outlive its writer.
        if (probe.getLockInfo(&pid, &host, app) && pid != QCoreApplication::applicationPid()
            && !probe.tryLock(0))
            return pid;
        QTest::qWait(50);
    } while (clock.elapsed() < timeoutMs);
    return 0;
}

bool endProcess(qint64 pid, int timeoutMs)
{
    ::kill(pid_t(pid), SIGTERM);
    QElapsedTimer clock;
    clock.start();
    while (processRunning(pid) && clock.elapsed() < timeoutMs)
        QTest::qWait(50);
    // Asked afresh, since the process may have ended during the last wait.
    return !processRunning(pid);
}
