/*
 * Sets up DelayCalcDialog with the ORBI59 profile and the caller's unitText.
 */
#include "orbi59delaycalculator.h"

Orbi59DelayCalculator::Orbi59DelayCalculator(const QString &unitText, QWidget *parent)
    : DelayCalcDialog(DialogProfiles::delayCalc(DialogModel::Orbi59), unitText, parent)
{
    // The signal's arity must suit this model: u, then d1 to d12.
    relayResults(this, &Orbi59DelayCalculator::delayResults);
}
