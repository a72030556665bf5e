/*
 * Builds the constant settings records that let one chart engine serve several chart copies. Each
 * accessor fills a function-local static on its first call and returns a reference to it, so a
 * chart may keep that reference for its whole life. The output copies start from outputCopy, which
 * itself starts from output, and then override only the fields in which they differ. The input
 * profiles start from the struct's defaults instead.
 */
#include "chartprofile.h"

#include "appvar.h"
#include "chartchannelcolours.h"

#include <algorithm>
#include <array>

ChartProfile ChartProfile::output()
{
    ChartProfile p;
    // The default for centres is null, so a table must be set before a chart asks for its default
    // bands. It needs at least `bands` entries.
    p.centres = IsoThirdOctaveCentres;
    p.bands = AppVarLimits::OutputBands;
    return p;
}

ChartProfile ChartProfile::outputCopy(const char *chartClass, const char *panelClass, int channels,
                                      int pairs)
{
    ChartProfile p = output();
    p.chartClass = chartClass;
    p.panelClass = panelClass;
    // One number serves all three counts, so every channel gets a button and takes part in the
    // rebuild loops.
    p.channels = p.buttons = p.rebuildChannels = channels;
    p.bridgePairs = pairs;
    p.columnXFromFirst = true;
    // Clears the default log bits; a copy that wants logs sets its own flags after this call.
    p.logs = 0;
    return p;
}

namespace ChartProfiles {

const ChartProfile &base()
{
    static const ChartProfile p = ChartProfile::output();
    return p;
}

const ChartProfile &f5()
{
    static const ChartProfile p = [] {
        ChartProfile f = ChartProfile::outputCopy("CCSPlineChart_f5", "CCSPlineEqPanel_f5", 10, 4);
        // Undoes what outputCopy switched on: each button's x depends on its own width again.
        f.columnXFromFirst = false;
        f.logs = ChartProfile::LogLinkGroupChange | ChartProfile::LogSaveRestore
                | ChartProfile::LogPanelPaintEnd;
        return f;
    }();
    return p;
}

const ChartProfile &w47()
{
    static const ChartProfile p = [] {
        ChartProfile w
                = ChartProfile::outputCopy("CCSPlineChart_w47", "CCSPlineEqPanel_w47", 16, 6);
        w.column = ChartProfile::ButtonColumn::Extended;
        w.logs = ChartProfile::LogLinkGroupProc | ChartProfile::LogLinkGroupMask
                | ChartProfile::LogFilterDragFreq | ChartProfile::LogPassMove;
        return w;
    }();
    return p;
}

const ChartProfile &j35()
{
    static const ChartProfile p = [] {
        ChartProfile j
                = ChartProfile::outputCopy("CCSPlineChart_j35", "CCSPlineEqPanel_j35", 14, 5);
        j.column = ChartProfile::ButtonColumn::Extended;
        j.logs = ChartProfile::LogLinkGroupFound | ChartProfile::LogFilterDragFreq
                | ChartProfile::LogPassMove;
        return j;
    }();
    return p;
}

const ChartProfile &r3()
{
    static const ChartProfile p
            = ChartProfile::outputCopy("CCSPlineChart_r3", "CCSPlineEqPanel_r3", 6, 2);
    return p;
}

const ChartProfile &v7()
{
    static const ChartProfile p = [] {
        ChartProfile v = ChartProfile::outputCopy("CCSPlineChart_v7", "CCSPlineEqPanel_v7", 9, 2);
        v.logs = ChartProfile::LogLinkGroupChange | ChartProfile::LogSaveRestore
                | ChartProfile::LogPanelPaintEnd;
        return v;
    }();
    return p;
}

const ChartProfile &h2()
{
    static const ChartProfile p = [] {
        ChartProfile h = ChartProfile::outputCopy("CCSPlineChart_h2", "CCSPlineEqPanel_h2", 12, 4);
        // With its own masks this chart neither reads nor writes liveAppVar.linkGroups, so groups
        // stored by other charts do not reach it.
        h.links = ChartProfile::LinkStore::Own;
        h.logs = ChartProfile::LogLinkGroupChange | ChartProfile::LogSaveRestore
                | ChartProfile::LogPanelPaintEnd;
        return h;
    }();
    return p;
}

const ChartProfile &orbi59()
{
    static const ChartProfile p
            = ChartProfile::outputCopy("CCSPlineChart_orbi59", "CCSPlineEqPanel_orbi59", 12, 3);
    return p;
}

const ChartProfile &input10(int channels)
{
    // One profile per channel count, since a chart keeps a reference to its own.
    static const std::array<ChartProfile, ChannelColourEntries> profiles = [] {
        std::array<ChartProfile, ChannelColourEntries> all;
        for (int n = 1; n <= ChannelColourEntries; ++n) {
            // Entry n - 1 holds the profile for n channels.
            ChartProfile &p = all[size_t(n - 1)];
            p.chartClass = "CCSPlineChart_input10";
            p.panelClass = "CCSPlineEqPanel_input10";
            p.channels = p.buttons = p.rebuildChannels = n;
            p.bridgePairs = 0;
            p.bands = AppVarLimits::InputBands;
            p.centres = InputBandCentres;
            p.filters = false;
            p.selectedBand = 4;
            p.links = ChartProfile::LinkStore::None;
            p.column = ChartProfile::ButtonColumn::Spread;
            p.frameLeft = 0;
            p.logs = ChartProfile::LogSaveRestore;
        }
        return all;
    }();
    // The count is clamped before 1 is taken off, so 0 gives entry 0 with one channel, and a count
    // that is too high gives the last entry.
    return profiles[size_t(std::clamp(channels, 1, ChannelColourEntries) - 1)];
}

} // namespace ChartProfiles
