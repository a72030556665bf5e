/*
 * Has the shared double channel make its strips as V7chn.
 */
#include "v7doublechn.h"

#include "v7chn.h"

V7DoubleChn::V7DoubleChn(QWidget *parent)
    : DoubleChannel(OutputProfiles::v7(), parent)
{
    attach<V7chn>();
}
