#pragma once

#include <array>
#include <QPoint>
#include <QSize>

// What distinguishes one model's copy of a button-row dialog from another:
// plain data read by the four dialog engines (BassDialog, DelayCalcDialog,
// DelayGroupDialog, InputVolDialog).  Each named dialog class hands its
// profile to its engine.  G9Ace opens the F5 subwoofer, calculator and
// delay-group dialogs; R3Lite has none.  How the copies differ:
//
// Subwoofer channels (all 453 x 288, buttons in rows of four):
//   R3 6, G9 8, V7 9, F5 10, ORBI59 12, H2 12, J35 14, W47 16 channels.
//
// Delay calculator (all 542 x 333, three channels a row):
//   model   channels  limit  row step  field offset  unit button  buttons y  caption
//   R3          6      600      40         30         +5, +10       280      "单位:"
//   G9          8     1000      40         30         +5, +10       280      "单位:"
//   F5         10     1000      40         35         +5, +10       280      "单位:"
//   ORBI59     12     1000      40         35         +5, +10       280      "单位:"
//   W47        16     1000      35         35         +5, +10       290      "单位:"
//   J35        14     1000      35         35         +6, +11       290      handed in
//   H2         12     1000      40         35         +6, +11       280      "单位:"
//   V7          9     1000      40         35         +6, +11       280      "单位:"
// (unit button: x gap after the caption, extra height over the caption's)
//
// Delay groups (444 wide; rows 20 px below the groups label, 25 apart):
//   model   channels  height  groups label y  save y
//   R3          6      364        120          320
//   G9          8      384        120          350
//   V7          9      464        140          430
//   F5         10      464        140          430
//   ORBI59     12      524        140          480
//   H2         12      524        140          480
//   J35        14      600        170          560
//   W47        16      644        170          610
//
// Input volumes (sources are rows, channels columns, rows 40 px apart):
//   model   channels rows  size        channel x  pitch  slider x,y  source label
//   R3          6     8    810 x 400     100       120     80, 70     10, 80
//   G9          8    12   1050 x 560     100       120     80, 70     10, 80
//   F5         10    14   1150 x 640     100       105     80, 70     10, 80
//   ORBI59     12    14   1350 x 640     100       105     80, 70     10, 80
//   W47        16    18   1590 x 790     100        96     53, 70     10, 80
//   G9Ace      10    12   1150 x 560     100       105     80, 70     10, 80
//   J35        14    16   1460 x 710     100       100     53, 72     10, 80
//   H2         12    14   1350 x 640     100       105     80, 70     10, 80
//   V7          9    10   1030 x 480     115       105     80, 70     20, 78
// Music sources 0..3 select the high-level, AUX, optical and Bluetooth rows
// (R3: 2 Bluetooth, no 3); ORBI59 adds 4, whose rows 0-5 show the low-level
// inputs 14-19, and 5, whose rows 10-11 show the coaxial inputs 20-21.

enum class DialogModel { R3, G9, F5, Orbi59, W47, G9Ace, J35, H2, V7 };

struct BassProfile
{
    int channels;
};

struct DelayCalcProfile
{
    enum class Caption {
        Unit, // always "单位:"
        Handed, // the text the button row hands in; "单位:毫秒" when empty
    };
    int channels;
    int limit; // largest distance and delay, in samples
    int rowStep;
    int fieldOffset; // a distance field's x after its channel label's
    int unitGap; // unit button x after the caption's width
    int unitExtra; // unit button height over the caption's height
    int buttonsY; // reset and calculate
    Caption caption;
    bool logsUnit; // the button row logs the unit before running it
};

struct DelayGroupProfile
{
    int channels; // also the number of rows
    QSize size;
    int groupsLabelY; // first row 20 px below
    int saveY;
};

// The rows a music source makes editable, and the mixer inputs they stand
// for: row firstRow + r is input firstInput + r while the source plays.
struct SourceRows
{
    int firstRow = 0;
    int rows = 0; // 0: the source has no rows in this dialog
    int firstInput = 0;
    const char *const *names = nullptr; // names of these rows while the source plays
};

struct InputVolProfile
{
    static constexpr int Sources = 6;
    int channels;
    int rows;
    QSize size;
    int channelX; // channel label i at (channelX + pitch i, title bar + 15)
    int pitch;
    QPoint slider; // slider (i, j) at slider + (pitch i, 40 j)
    QPoint sourceLabel; // source label j at sourceLabel + (0, 40 j)
    const char *const *names; // row names, InputNames sources
    std::array<SourceRows, Sources> sources; // by music source
    bool logs; // V7: loading and every change are logged
};

namespace DialogProfiles {
const BassProfile &bass(DialogModel model);
const DelayCalcProfile &delayCalc(DialogModel model);
const DelayGroupProfile &delayGroup(DialogModel model);
const InputVolProfile &inputVol(DialogModel model);
} // namespace DialogProfiles
