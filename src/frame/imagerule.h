#ifndef IMAGERULE_H
#define IMAGERULE_H

#include "modelflags.h"

#include <QByteArray>
#include <QString>

// One naming rule for firmware images: every non-null test must hold. The path
// tests look at the whole path (a directory name can satisfy "contains"); the
// identification test looks at the amplifier's identification text. All tests
// are case-sensitive and blanks count.
struct ImageRule
{
    const char *pathEndsWith;
    const char *pathContains;
    const char *infoContains;

    bool holds(const QString &path, const QString &info) const;
};

// The rules of the models that share one image family (G9 and QLX71 share).
struct ImageRuleGroup
{
    Select models;
    const ImageRule *rules;
    int ruleCount;

    bool accepts(const QString &path, const QString &info) const;
};

enum class ImageCheck {
    Accepted,
    WrongModel, // the running model has no rule group
    WrongFile, // no rule of the group holds
    Unreadable, // the file cannot be opened
    WrongChecksum, // last byte is not the 8-bit sum of the others, or too short
};

// Null when no known model bit is set. Groups are tried in a fixed order, so a
// value with several bits picks the first group that matches.
const ImageRuleGroup *imageRuleGroup(Select model);

// An image is its bytes followed by their 8-bit sum. At least one image byte
// and the checksum byte are needed: the transfer cannot send less.
bool imageChecksumOk(const QByteArray &bytes);

// The whole check, in the order the user is told about failures.
ImageCheck checkFirmwareImage(Select model, const QString &info, const QString &path);

#endif // IMAGERULE_H
