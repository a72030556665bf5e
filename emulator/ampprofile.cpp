/*
 * Fixed table of the emulated models, found by model flag or button label, or handed out whole;
 * the entries are static, so the pointers stay valid and are not freed.
 */
#include "ampprofile.h"

namespace {
// Both texts of a row are exactly 8 bytes, padded with blanks, because readers take 8 bytes. A
// null legacyText means the model has no legacy reply.
const AmpProfile profiles[] = {
        {Model::R3, "R3", 6, 4, "R3    01", "NQ.R3 .1", 2, 3},
        {Model::R3Plus, "R3+", 8, 6, "R3+   01", "NQ.R3+.1", 2, 4},
        {Model::G9, "G9", 8, 6, "G9    01", "NQ.G9 .1", 3, 4},
        {Model::F5, "F5", 10, 8, "F5    01", "NQ.F5 .1", 4, 4},
        {Model::QLX71, "QLX71", 8, 6, "QLX71 01", "NQ.QX71.", 0, 4},
        {Model::ORBI59, "ORBI59", 12, 8, "ORBI5901", "NQ.O59.1", 0, 6},
        {Model::W47, "W47", 16, 12, "W47   01", "NQ.W47.1", 6, 4},
        {Model::G9Ace, "G9Ace", 10, 6, "G9ACE 01", "NQ.G9+.1", 3, 4},
        {Model::J35, "J35", 14, 10, "J35   01", nullptr, 5, 4},
        {Model::H2, "H2", 12, 8, "H2    01", nullptr, 4, 4},
        {Model::V7, "V7", 9, 4, "V7    01", nullptr, 2, 4},
        {Model::R3Lite, "R3Lite", 8, 4, "R3Lite01", nullptr, 2, 3},
};
} // namespace

const AmpProfile *AmpProfile::forModel(Select flag)
{
    for (const AmpProfile &p : profiles) {
        if (p.flag == flag)
            return &p;
    }
    return nullptr;
}

const AmpProfile *AmpProfile::forLabel(const QString &label)
{
    for (const AmpProfile &p : profiles) {
        if (label == QLatin1String(p.label))
            return &p;
    }
    return nullptr;
}

const AmpProfile *AmpProfile::all(int *count)
{
    // A caller that needs no count may pass null; the count follows the table as rows are added.
    if (count)
        *count = int(sizeof profiles / sizeof profiles[0]);
    return profiles;
}
