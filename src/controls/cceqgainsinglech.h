#pragma once

#include "eqbandrow.h"

// One band of an output channel's 31-band equaliser.
class CCEQGainSingleCh : public EqBandRow
{
    Q_OBJECT
public:
    explicit CCEQGainSingleCh(QWidget *parent = nullptr);
    ~CCEQGainSingleCh() override;

    static const EqBandRowProfile Profile;
};
