#include "chartprofile.h"

#include "appvar.h"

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

} // namespace ChartProfiles
