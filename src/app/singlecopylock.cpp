/*
 * Holds one QLockFile, its path fixed at construction, and passes the lock calls on to it.
 */
#include "singlecopylock.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

SingleCopyLock::SingleCopyLock()
    : file(new QLockFile(lockFilePath()))
{
}

// Defined here, where QLockFile is a complete type, because unique_ptr needs that to delete it.
SingleCopyLock::~SingleCopyLock() = default;

QString SingleCopyLock::lockFilePath()
{
    // Not the shared temporary directory: any local user could plant the file there.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return QDir(dir).filePath(QLatin1String(FileName));
}

bool SingleCopyLock::tryLock(int timeoutMs)
{
    return file->tryLock(timeoutMs);
}

bool SingleCopyLock::isLocked() const
{
    return file->isLocked();
}

void SingleCopyLock::unlock()
{
    file->unlock();
}
