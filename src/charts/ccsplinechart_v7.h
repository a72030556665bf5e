#pragma once

#include "responsechart.h"

// Response chart of the V7 window: 9 channels, two bridgeable pairs.
class CCSPlineChart_v7 : public ResponseChart
{
    Q_OBJECT
public:
    explicit CCSPlineChart_v7(QWidget *parent = nullptr);

public slots:
    void onLinkGroupChange(int chn, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5,
                           ushort l6, ushort l7, ushort l8, ushort l9);
};
