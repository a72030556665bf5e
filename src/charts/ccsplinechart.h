#pragma once

#include "responsechart.h"

// Response chart of the eight-channel windows (G9, R3Lite).
class CCSPlineChart : public ResponseChart
{
    Q_OBJECT
public:
    explicit CCSPlineChart(QWidget *parent = nullptr);

public slots:
    void onLinkGroupChange(int chn, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5,
                           ushort l6, ushort l7, ushort l8);
};
