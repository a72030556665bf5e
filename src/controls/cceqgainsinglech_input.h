#pragma once

#include "eqbandrow.h"

// One band of an input channel's equaliser: the output row with the input
// panel's looser step rules, gain-zeroing EQ-through and half-height layout.
class CCEQGainSingleCh_input : public EqBandRow
{
    Q_OBJECT
public:
    explicit CCEQGainSingleCh_input(QWidget *parent = nullptr);
    ~CCEQGainSingleCh_input() override;

    static const EqBandRowProfile Profile;
};
