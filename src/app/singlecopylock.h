#pragma once

#include <memory>
#include <QString>

class QLockFile;

// The lock that keeps a second copy of the program from starting.  A lock left
// by a copy that no longer runs counts as free.
class SingleCopyLock
{
public:
    static constexpr const char *FileName = "korvex_qzn2.lock";
    static constexpr int WaitMs = 300;

    SingleCopyLock();
    ~SingleCopyLock();

    // The per-user runtime directory where the platform has one, else the
    // temporary directory.
    static QString lockFilePath();

    bool tryLock(int timeoutMs = WaitMs);
    bool isLocked() const;
    void unlock();

private:
    std::unique_ptr<QLockFile> file;
};
