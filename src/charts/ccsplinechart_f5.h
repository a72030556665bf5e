#pragma once

#include "responsechart.h"

// Response chart of the ten-channel windows (F5, G9Ace).
class CCSPlineChart_f5 : public ResponseChart
{
    Q_OBJECT
public:
    explicit CCSPlineChart_f5(QWidget *parent = nullptr);

public slots:
    void onLinkGroupChange(int chn, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5,
                           ushort l6, ushort l7, ushort l8, ushort l9, ushort l10);
};
