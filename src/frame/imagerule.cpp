/*
 * Decides whether a file may be used as a firmware image for a model. The model's bits pick one
 * constant table of rules, and a single rule that holds for the path and the identification text
 * is enough. Only then is the file opened and its last byte compared with the sum of the others.
 * No state is kept between calls, and the group pointers handed out lead into tables that last as
 * long as the program.
 */
#include "imagerule.h"

#include <QFile>

namespace {

// A row gives the path's ending, a part of the path and a part of the identification text; null
// skips that test. The blanks tell models apart: "R3   " is not found in "R3+  " or "R3Lite".
constexpr ImageRule R3Rules[] = {
        {"system_K4P1.img", nullptr, "206B1"},
        {".img", "R3_Firmware", "R3   "},
        {".img", "NQ_R3__", "NQ.R3 ."},
};
constexpr ImageRule R3PlusRules[] = {
        {"system_K4P3.img", nullptr, "207B1"},
        {".img", "R3Ace_Firmware", "R3+  "},
        {".img", "NQ_R3+_", "NQ.R3+."},
};
constexpr ImageRule G9Rules[] = {
        {".img", "Qlx71_Firmware", "QLX71"},  {".img", "G9_Firmware", "G9   "},
        {"system_K83.img", nullptr, "20801"}, {"system_K83.img", nullptr, "208B1"},
        {".img", "NQ_G9__", "NQ.G9 ."},       {".img", "NQ_QX71", "NQ.QX71"},
};
constexpr ImageRule F5Rules[] = {
        {"system_K4P5.img", nullptr, "20AB1"},
        {".img", "F5_Firmware", "F5   "},
        {".img", "NQ_F5__", "NQ.F5 ."},
};
constexpr ImageRule Orbi59Rules[] = {
        {".img", "ORBI59_Firmware", "ORBI59"},
        {"system_K4P7.img", nullptr, "20C01"},
        {".img", "NQ_O59_", "NQ.O59."},
};
constexpr ImageRule W47Rules[] = {
        {".img", "W47_Firmware", "W47   "},
        {"system_K4P9.img", nullptr, "20GB1"},
        {".img", "NQ_W47_", "NQ.W47."},
};
constexpr ImageRule G9AceRules[] = {
        {".img", "G9Ace_Firmware", "G9ACE"},
        {".img", "NQ_G9+_", "NQ.G9+."},
};
constexpr ImageRule J35Rules[] = {{".img", "J35_Firmware", "J35   "}};
constexpr ImageRule H2Rules[] = {{".img", "H2_Firmware", "H2    "}};
constexpr ImageRule V7Rules[] = {{".img", "V7_Firmware", "V7    "}};
constexpr ImageRule R3LiteRules[] = {{".img", "R3Lite_Firmware", "R3Lite"}};

// N is deduced from the array, so a row added to a table is counted by itself. Only a pointer is
// kept: the array must outlive the group.
template<int N> constexpr ImageRuleGroup group(Select models, const ImageRule (&rules)[N])
{
    return {models, rules, N};
}

// Order matters only for values with several bits set.
constexpr ImageRuleGroup Groups[] = {
        group(Model::R3, R3Rules),
        group(Model::R3Plus, R3PlusRules),
        group(Model::G9 | Model::QLX71, G9Rules),
        group(Model::F5, F5Rules),
        group(Model::ORBI59, Orbi59Rules),
        group(Model::W47, W47Rules),
        group(Model::G9Ace, G9AceRules),
        group(Model::J35, J35Rules),
        group(Model::H2, H2Rules),
        group(Model::V7, V7Rules),
        group(Model::R3Lite, R3LiteRules),
};

} // namespace

bool ImageRule::holds(const QString &path, const QString &info) const
{
    if (pathEndsWith && !path.endsWith(QLatin1String(pathEndsWith), Qt::CaseSensitive))
        return false;
    if (pathContains && !path.contains(QLatin1String(pathContains), Qt::CaseSensitive))
        return false;
    return !infoContains || info.contains(QLatin1String(infoContains), Qt::CaseSensitive);
}

bool ImageRuleGroup::accepts(const QString &path, const QString &info) const
{
    for (int i = 0; i < ruleCount; ++i) {
        if (rules[i].holds(path, info))
            return true;
    }
    return false;
}

const ImageRuleGroup *imageRuleGroup(Select model)
{
    for (const ImageRuleGroup &g : Groups) {
        if (model & g.models)
            return &g;
    }
    return nullptr;
}

bool imageChecksumOk(const QByteArray &bytes)
{
    // This also keeps back() below from being called on an empty array.
    if (bytes.size() < 2)
        return false;
    quint8 sum = 0;
    // The last byte stays out of the sum, which wraps at 256: for the hex bytes F0 20 10, F0 + 20
    // = 110 is kept as 10 and matches.
    for (int i = 0; i < bytes.size() - 1; ++i)
        sum = quint8(sum + quint8(bytes[i]));
    // Where char is signed, a stored hex 90 would compare as -112 against 144 without the cast.
    return sum == quint8(bytes.back());
}

ImageCheck checkFirmwareImage(Select model, const QString &info, const QString &path)
{
    const ImageRuleGroup *g = imageRuleGroup(model);
    if (!g)
        return ImageCheck::WrongModel;
    // Tested before the file is touched, so one whose name does not fit is never opened.
    if (!g->accepts(path, info))
        return ImageCheck::WrongFile;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ImageCheck::Unreadable;
    return imageChecksumOk(file.readAll()) ? ImageCheck::Accepted : ImageCheck::WrongChecksum;
}
