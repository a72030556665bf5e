#include "chartprofile.h"

#include "appvar.h"
#include "chartchannelcolours.h"

#include <algorithm>
#include <array>

ChartProfile ChartProfile::output()
{
    ChartProfile p;
    p.centres = IsoThirdOctaveCentres;
    p.bands = AppVarLimits::OutputBands;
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
        ChartProfile f = ChartProfile::output();
        f.chartClass = "CCSPlineChart_f5";
        f.panelClass = "CCSPlineEqPanel_f5";
        f.channels = f.buttons = f.rebuildChannels = 10;
        f.bridgePairs = 4;
        f.linkMasksWritten = f.linkMasksSearched = f.linkChangeSearched = f.linkMembers = 10;
        f.logs = ChartProfile::LogLinkGroupChange | ChartProfile::LogSaveRestore
                | ChartProfile::LogPanelPaintEnd;
        return f;
    }();
    return p;
}

const ChartProfile &input10(int channels)
{
    // One profile per channel count, since a chart keeps a reference to its own.
    static const std::array<ChartProfile, ChannelColourEntries> profiles = [] {
        std::array<ChartProfile, ChannelColourEntries> all;
        for (int n = 1; n <= ChannelColourEntries; ++n) {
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
            p.linkMasksWritten = p.linkMasksSearched = p.linkChangeSearched = p.linkMembers = 0;
            p.column = ChartProfile::ButtonColumn::Spread;
            p.panelResetsGainDrag = false;
            p.frameLeft = 0;
            p.logs = ChartProfile::LogSaveRestore;
        }
        return all;
    }();
    return profiles[size_t(std::clamp(channels, 1, ChannelColourEntries) - 1)];
}

} // namespace ChartProfiles
