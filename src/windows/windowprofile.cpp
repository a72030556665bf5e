/*
 * Holds the constant table that sets the model windows apart, one row per model, and the lookups
 * into it. Each row points to an array of music sources and stores its length, which bounds the
 * searches by code and by selector entry. Rows are found by model value, not by class name,
 * because three models share G9Window. Pointers and references handed out lead into the static
 * table itself, so nobody frees them.
 */
#include "windowprofile.h"

#include <QtGlobal>

namespace {
// Selector texts, translated in the context of the window class that shows them.

const MusicSource F5Sources[] = {
        {QT_TRANSLATE_NOOP("F5Window", "高电平"), 0, 0},
        {QT_TRANSLATE_NOOP("F5Window", "Aux"), 1, 1},
        {QT_TRANSLATE_NOOP("F5Window", "蓝牙"), 3, 3},
        {QT_TRANSLATE_NOOP("F5Window", "光纤"), 2, 2},
};
// The macro only marks a text for translation and leaves the source string in the table; the
// lookup happens later, under the context named here. That is why models with equal entries still
// have arrays of their own.
const MusicSource W47Sources[] = {
        {QT_TRANSLATE_NOOP("W47Window", "高/低电平"), 0, 0},
        {QT_TRANSLATE_NOOP("W47Window", "Aux"), 1, 1},
        {QT_TRANSLATE_NOOP("W47Window", "蓝牙"), 3, 3},
        {QT_TRANSLATE_NOOP("W47Window", "光纤"), 2, 2},
};
// No optical input: Bluetooth is the third entry, lit at strip index 2.
const MusicSource R3Sources[] = {
        {QT_TRANSLATE_NOOP("R3Window", "高电平"), 0, 0},
        {QT_TRANSLATE_NOOP("R3Window", "Aux"), 1, 1},
        {QT_TRANSLATE_NOOP("R3Window", "蓝牙"), 3, 2},
};
const MusicSource G9ASources[] = {
        {QT_TRANSLATE_NOOP("g9awindow", "高/低电平"), 0, 0},
        {QT_TRANSLATE_NOOP("g9awindow", "Aux"), 1, 1},
        {QT_TRANSLATE_NOOP("g9awindow", "蓝牙"), 3, 3},
        {QT_TRANSLATE_NOOP("g9awindow", "光纤"), 2, 2},
};
// Used by three rows: R3Plus, G9 and QLX71.
const MusicSource G9Sources[] = {
        {QT_TRANSLATE_NOOP("G9Window", "高/低电平"), 0, 0},
        {QT_TRANSLATE_NOOP("G9Window", "Aux"), 1, 1},
        {QT_TRANSLATE_NOOP("G9Window", "蓝牙"), 3, 3},
        {QT_TRANSLATE_NOOP("G9Window", "光纤"), 2, 2},
};
// Position and code differ in the middle: entry 2 has code 3 and entry 3 has code 2, so neither
// may stand in for the other.
const MusicSource Orbi59Sources[] = {
        {QT_TRANSLATE_NOOP("Orbi59Window", "高电平"), 0, 0},
        {QT_TRANSLATE_NOOP("Orbi59Window", "Aux"), 1, 1},
        {QT_TRANSLATE_NOOP("Orbi59Window", "蓝牙"), 3, 3},
        {QT_TRANSLATE_NOOP("Orbi59Window", "光纤"), 2, 2},
        {QT_TRANSLATE_NOOP("Orbi59Window", "低电平"), 4, 4},
        {QT_TRANSLATE_NOOP("Orbi59Window", "同轴"), 5, 5},
};
const MusicSource J35Sources[] = {
        {QT_TRANSLATE_NOOP("J35Window", "高/低电平"), 0, 0},
        {QT_TRANSLATE_NOOP("J35Window", "Aux"), 1, 1},
        {QT_TRANSLATE_NOOP("J35Window", "蓝牙"), 3, 3},
        {QT_TRANSLATE_NOOP("J35Window", "光纤"), 2, 2},
};
const MusicSource H2Sources[] = {
        {QT_TRANSLATE_NOOP("H2Window", "高/低电平"), 0, 0},
        {QT_TRANSLATE_NOOP("H2Window", "Aux"), 1, 1},
        {QT_TRANSLATE_NOOP("H2Window", "蓝牙"), 3, 3},
        {QT_TRANSLATE_NOOP("H2Window", "光纤"), 2, 2},
};
const MusicSource V7Sources[] = {
        {QT_TRANSLATE_NOOP("V7Window", "高电平"), 0, 0},
        {QT_TRANSLATE_NOOP("V7Window", "Aux"), 1, 1},
        {QT_TRANSLATE_NOOP("V7Window", "蓝牙"), 3, 3},
        {QT_TRANSLATE_NOOP("V7Window", "光纤"), 2, 2},
};
// R3Lite's device takes its Bluetooth source as 2.
const MusicSource R3LSources[] = {
        {QT_TRANSLATE_NOOP("R3LWindow", "高/低电平"), 0, 0},
        {QT_TRANSLATE_NOOP("R3LWindow", "Aux"), 1, 1},
        {QT_TRANSLATE_NOOP("R3LWindow", "蓝牙"), 2, 2},
};

// Takes the array by reference so its length is deduced, 3 for R3Sources and 6 for Orbi59Sources;
// a plain pointer would not compile. An added source thus updates its row's count by itself.
template<size_t n> constexpr int count(const MusicSource (&)[n])
{
    return int(n);
}

// These sizes are copied into the rows, so a change here reaches every row naming the constant.
const QSize Standard(1366, 768);
const QSize Wide(1396, 768);
const QSize Large(1416, 806);
// The smallest sizes at which every text of a window fits with its margin in
// every language, as the text-fit table finds them (in steps of 8 px), which
// holds them: the crossover editor's Korean slope names set the width of the
// smaller models', the strips that of the larger ones.
const QSize Compact(1293, 704);
const char Dark[] = "#222222";

// In the model order of modelTable().
const WindowProfile Rows[] = {
        {"R3Window", Model::R3, 6, 4, 2, 4, 600, R3Sources, count(R3Sources), Standard, Compact,
         0.37, 10, Dark, 0, 0},
        {"G9Window", Model::R3Plus, 8, 6, 2, 6, 1000, G9Sources, count(G9Sources), Standard,
         Compact, 0.37, 10, Dark, 4000, 0},
        {"G9Window", Model::G9, 8, 6, 3, 6, 1000, G9Sources, count(G9Sources), Standard, Compact,
         0.37, 10, Dark, 4000, 0},
        {"F5Window", Model::F5, 10, 8, 4, 8, 1000, F5Sources, count(F5Sources), Standard, Compact,
         0.37, 10, Dark, 0, WindowProfile::LogConstruction},
        {"G9Window", Model::QLX71, 8, 6, 0, 6, 1000, G9Sources, count(G9Sources), Standard, Compact,
         0.37, 10, Dark, 4000, 0},
        {"Orbi59Window", Model::ORBI59, 12, 8, 0, 6, 1000, Orbi59Sources, count(Orbi59Sources),
         Wide, QSize(1396, 728), 0.37, 10, Dark, 0, 0},
        {"W47Window", Model::W47, 16, 12, 6, 12, 1000, W47Sources, count(W47Sources), Large,
         QSize(1328, 769), 0.40, 10, Dark, 0, WindowProfile::LogChangeEvent},
        {"g9awindow", Model::G9Ace, 10, 6, 3, 8, 1000, G9ASources, count(G9ASources), Standard,
         QSize(1366, 704), 0.37, 10, Dark, 0, 0},
        {"J35Window", Model::J35, 14, 10, 5, 10, 1000, J35Sources, count(J35Sources), Large,
         QSize(1294, 728), 0.40, 18, Dark, 0, WindowProfile::LogChangeEvent},
        {"H2Window", Model::H2, 12, 8, 4, 8, 1000, H2Sources, count(H2Sources), Wide,
         QSize(1371, 712), 0.37, 10, Dark, 0, 0},
        {"V7Window", Model::V7, 9, 4, 2, 8, 1000, V7Sources, count(V7Sources), Standard, Compact,
         0.37, 10, Dark, 0, 0},
        {"R3LWindow", Model::R3Lite, 8, 4, 2, 4, 500, R3LSources, count(R3LSources), Standard,
         Compact, 0.37, 10, "#262525", 0, 0},
};
// all() reports Model::Count as the table's length, so a missing or surplus row must stop the
// build. Only the number is checked, not the order.
static_assert(sizeof Rows / sizeof Rows[0] == Model::Count, "one row per model");

// Dereferences without a null check, so it may be called only for a model that has a row, as F5,
// W47 and R3 do.
const WindowProfile &row(Select model)
{
    return *WindowProfiles::forModel(model);
}
} // namespace

// Searches in selector order and returns the position of the first match. With R3's sources code 3
// gives entry 2, while code 2 gives -1.
int WindowProfile::entryOfCode(int code) const
{
    for (int i = 0; i < sourceCount; ++i) {
        if (sources[i].code == code)
            return i;
    }
    return -1;
}

int WindowProfile::codeOfEntry(int entry) const
{
    // Both bounds are tested before the array is read. With W47's four sources entry 2 gives code
    // 3, and entry 4 gives -1.
    return entry >= 0 && entry < sourceCount ? sources[entry].code : -1;
}

// Can differ from the code of the same entry: R3's entry 2 has code 3 but strip index 2.
int WindowProfile::stripIndexOfEntry(int entry) const
{
    return entry >= 0 && entry < sourceCount ? sources[entry].stripIndex : -1;
}

namespace WindowProfiles {
const WindowProfile &f5()
{
    return row(Model::F5);
}

const WindowProfile &w47()
{
    return row(Model::W47);
}

const WindowProfile &r3()
{
    return row(Model::R3);
}

const WindowProfile *all(int *count)
{
    // The count is optional; a null pointer skips it.
    if (count)
        *count = Model::Count;
    return Rows;
}

const WindowProfile *forModel(Select model)
{
    // Iterates by reference, since the address returned must be that of the table's row and not of
    // a loop copy.
    for (const WindowProfile &p : Rows) {
        if (p.model == model)
            return &p;
    }
    // Comparison is by equality, so 0 or a combination of several model bits ends here; callers
    // that dereference the result need a model with a row.
    return nullptr;
}
} // namespace WindowProfiles
