#pragma once

#include <cstddef>
#include <cstdint>
#include <QByteArray>
#include <QString>

// What every fuzz target shares: a core application for the objects under
// test, silence (the run's output is libFuzzer's own; KORVEX_FUZZ_LOG=1
// brings the program's log lines back), a scratch folder, and the failure of
// a property check, which ends the run as a finding.

void initFuzzTarget(int *argc, char ***argv);

// A file in a folder of this process, removed when it ends.
QString scratchPath(const QString &name);

// libFuzzer keeps the input that led here.
[[noreturn]] void propertyFailed(const QString &what);

inline void require(bool holds, const char *what)
{
    if (!holds)
        propertyFailed(QString::fromUtf8(what));
}

// The fuzz input read front to back; bytes past its end read as 0.
class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size)
        : data(data)
        , left(size)
    {
    }

    bool atEnd() const { return left == 0; }
    quint8 byte()
    {
        if (left == 0)
            return 0;
        --left;
        return *data++;
    }
    // `count` bytes, zero-filled past the end.
    QByteArray bytes(int count);
    // Everything not read yet.
    QByteArray rest();

private:
    const uint8_t *data;
    size_t left;
};
