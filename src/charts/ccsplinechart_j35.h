#pragma once

#include "responsechart.h"

// Response chart of the J35 window: 14 channels, five bridgeable pairs.
class CCSPlineChart_j35 : public ResponseChart
{
    Q_OBJECT
public:
    explicit CCSPlineChart_j35(QWidget *parent = nullptr);

public slots:
    void onLinkGroupChange(int chn, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5,
                           ushort l6, ushort l7, ushort l8, ushort l9, ushort l10, ushort l11,
                           ushort l12, ushort l13, ushort l14);
};
