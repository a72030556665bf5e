/*
 * Holds the per-model tables of the dialogs and hands out one entry for a DialogModel. Each lookup
 * turns the model into an array index, so the rows of every table must stay in the order of the
 * enum. The tables are function-local statics, built on first use and alive until the program
 * ends, so callers may keep the returned references. The input-volume table is assembled by
 * helpers from name lists and source ranges.
 */
#include "dialogprofile.h"

#include "inputnames.h"

namespace {

// The usual rows: the high-level inputs, then AUX, optical and Bluetooth pairs,
// each source's rows standing for the inputs of the same numbers.
std::array<SourceRows, InputVolProfile::Sources> usualSources(int highRows, bool optical = true)
{
    // Value-initialised entries have rows == 0, so sources not filled in below count as having no
    // rows.
    std::array<SourceRows, InputVolProfile::Sources> s{};
    s[0] = {0, highRows, 0, nullptr};
    const int pairs = optical ? 3 : 2;
    // Each pair follows the previous one: with highRows 6, sources 1, 2 and 3 start at rows 6, 8
    // and 10. Without optical only two pairs are made, so with highRows 4 source 2 is Bluetooth at
    // row 6 and source 3 stays empty.
    for (int p = 0; p < pairs; ++p) {
        const int row = highRows + 2 * p;
        s[size_t(p + 1)] = {row, 2, row, nullptr};
    }
    return s;
}

InputVolProfile inputVolProfile(int channels, const InputNames::List &rowNames, QSize size,
                                int pitch, std::array<SourceRows, InputVolProfile::Sources> sources)
{
    InputVolProfile p{};
    p.channels = channels;
    p.rows = int(rowNames.size());
    p.size = size;
    p.channelX = 100;
    p.pitch = pitch;
    p.slider = QPoint(80, 70);
    p.sourceLabel = QPoint(10, 80);
    // Only a pointer is kept, so rowNames must outlive the profile; a temporary list would leave
    // it dangling.
    p.names = rowNames.data();
    p.sources = sources;
    p.logs = false;
    return p;
}

// There is no range check: a new enumerator needs a row at the same position in all four tables.
int index(DialogModel model)
{
    return int(model);
}

} // namespace

namespace DialogProfiles {

const BassProfile &bass(DialogModel model)
{
    static const BassProfile profiles[] = {{6}, {8}, {10}, {12}, {16}, {10}, {14}, {12}, {9}};
    return profiles[index(model)];
}

const DelayCalcProfile &delayCalc(DialogModel model)
{
    using C = DelayCalcProfile::Caption;
    static const DelayCalcProfile profiles[] = {
            {6, 600, 40, 30, 5, 10, 280, C::Unit, false}, // R3
            {8, 1000, 40, 30, 5, 10, 280, C::Unit, true}, // G9
            {10, 1000, 40, 35, 5, 10, 280, C::Unit, false}, // F5
            {12, 1000, 40, 35, 5, 10, 280, C::Unit, false}, // ORBI59
            {16, 1000, 35, 35, 5, 10, 290, C::Unit, false}, // W47
            {10, 1000, 40, 35, 5, 10, 280, C::Unit, false}, // G9Ace: F5's
            {14, 1000, 35, 35, 6, 11, 290, C::Handed, false}, // J35
            {12, 1000, 40, 35, 6, 11, 280, C::Unit, false}, // H2
            {9, 1000, 40, 35, 6, 11, 280, C::Unit, false}, // V7
    };
    return profiles[index(model)];
}

const DelayGroupProfile &delayGroup(DialogModel model)
{
    // DelayGroupDialog stores a reference to its profile, which relies on this table being static.
    static const DelayGroupProfile profiles[] = {
            {6, {444, 364}, 120, 320}, // R3
            {8, {444, 384}, 120, 350}, // G9
            {10, {444, 464}, 140, 430}, // F5
            {12, {444, 524}, 140, 480}, // ORBI59
            {16, {444, 644}, 170, 610}, // W47
            {10, {444, 464}, 140, 430}, // G9Ace: F5's
            {14, {444, 600}, 170, 560}, // J35
            {12, {444, 524}, 140, 480}, // H2
            {9, {444, 464}, 140, 430}, // V7
    };
    return profiles[index(model)];
}

const InputVolProfile &inputVol(DialogModel model)
{
    // The lists are static because the profiles point into them, and they come before the table so
    // that they are filled first. Their lengths become the row counts: r3 has 4 high inputs, 2 AUX
    // and 2 Bluetooth, hence 8 rows.
    static const InputNames::List r3 = InputNames::inputs(0, 4, false);
    static const InputNames::List g9 = InputNames::inputs(6, 0);
    static const InputNames::List f5 = InputNames::inputs(0, 8);
    static const InputNames::List w47 = InputNames::inputs(6, 6);
    static const InputNames::List j35 = InputNames::inputs(6, 4);
    static const InputNames::List h2 = InputNames::inputs(8, 0);
    static const InputNames::List v7 = InputNames::inputs(0, 4);

    static const InputVolProfile profiles[] = {
            inputVolProfile(6, r3, {810, 400}, 120, usualSources(4, false)),
            inputVolProfile(8, g9, {1050, 560}, 120, usualSources(6)),
            inputVolProfile(10, f5, {1150, 640}, 105, usualSources(8)),
            [] {
                // The usual sources cover 0 to 3, and the next two lines add 4 and 5 on rows
                // already in use. Source 5 takes rows 10 and 11, the optical pair of source 2, but
                // stands for inputs 20 and 21 and shows the coaxial names while it plays.
                InputVolProfile p = inputVolProfile(12, f5, {1350, 640}, 105, usualSources(8));
                p.sources[4] = {0, 6, 14, InputNames::Low};
                p.sources[5] = {10, 2, 20, InputNames::Coaxial};
                return p;
            }(),
            [] {
                InputVolProfile p = inputVolProfile(16, w47, {1590, 790}, 96, usualSources(12));
                p.slider = QPoint(53, 70);
                return p;
            }(),
            inputVolProfile(10, g9, {1150, 560}, 105, usualSources(6)),
            [] {
                InputVolProfile p = inputVolProfile(14, j35, {1460, 710}, 100, usualSources(10));
                p.slider = QPoint(53, 72);
                return p;
            }(),
            inputVolProfile(12, h2, {1350, 640}, 105, usualSources(8)),
            [] {
                InputVolProfile p = inputVolProfile(9, v7, {1030, 480}, 105, usualSources(4));
                p.channelX = 115;
                p.sourceLabel = QPoint(20, 78);
                p.logs = true;
                return p;
            }(),
    };
    return profiles[index(model)];
}

} // namespace DialogProfiles
