#pragma once

#include "responsechart.h"

// Response chart of the input settings: one curve per input, drawn from its
// ten EQ bands alone; no crossovers, bridges or link groups.
class CCSPlineChart_input10 : public ResponseChart
{
    Q_OBJECT
public:
    // A count outside 1..16 is logged and brought into that range.
    explicit CCSPlineChart_input10(int channelCount, QWidget *parent = nullptr);
};
