/*
 * Supplies the profile that sets how an output channel's equaliser row behaves; the row logic
 * itself is inherited from EqBandRow.
 */
#include "cceqgainsinglech.h"

const EqBandRowProfile CCEQGainSingleCh::Profile = {
        "CCEQGainSingleCh",
        /*filterDisabledFields=*/false,
        /*stepReadOnlyFields=*/false,
        /*arrowsNeedFocus=*/true,
        /*throughZeroesGain=*/false,
        /*inputLayout=*/false,
};

CCEQGainSingleCh::CCEQGainSingleCh(QWidget *parent)
    : EqBandRow(Profile, parent)
{
}

CCEQGainSingleCh::~CCEQGainSingleCh() = default;
