#pragma once

#include <QString>
#include <QtGlobal>

// Whether a process of this machine runs (an ended one nobody reaped yet
// counts as gone).
bool processRunning(qint64 pid);

// The process, other than this one, that holds the lock file at `path` (and
// its application name in `app`); 0 when none holds it within the time.
qint64 lockHolder(const QString &path, QString *app, int timeoutMs = 20000);

// Asks a process to end and waits for it; false when it still runs.
bool endProcess(qint64 pid, int timeoutMs = 20000);
