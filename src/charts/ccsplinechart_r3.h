#pragma once

#include "responsechart.h"

// Response chart of the R3 window: 6 channels, two bridgeable pairs.
class CCSPlineChart_r3 : public ResponseChart
{
    Q_OBJECT
public:
    explicit CCSPlineChart_r3(QWidget *parent = nullptr);

public slots:
    void onLinkGroupChange(int chn, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5,
                           ushort l6);
};
