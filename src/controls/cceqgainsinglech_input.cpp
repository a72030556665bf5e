/*
 * Supplies the profile of an input channel's equaliser row, with each switch set opposite to the
 * output row's; EqBandRow holds the logic.
 */
#include "cceqgainsinglech_input.h"

const EqBandRowProfile CCEQGainSingleCh_input::Profile = {
        "CCEQGainSingleCh_input",
        /*filterDisabledFields=*/true,
        /*stepReadOnlyFields=*/true,
        /*arrowsNeedFocus=*/false,
        /*throughZeroesGain=*/true,
        /*inputLayout=*/true,
};

CCEQGainSingleCh_input::CCEQGainSingleCh_input(QWidget *parent)
    : EqBandRow(Profile, parent)
{
}

CCEQGainSingleCh_input::~CCEQGainSingleCh_input() = default;
