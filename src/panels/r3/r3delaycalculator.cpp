/*
 * Sets up DelayCalcDialog with the R3 profile and relays u and six values through delayResults.
 */
#include "r3delaycalculator.h"

R3DelayCalculator::R3DelayCalculator(const QString &unitText, QWidget *parent)
    : DelayCalcDialog(DialogProfiles::delayCalc(DialogModel::R3), unitText, parent)
{
    relayResults(this, &R3DelayCalculator::delayResults);
}
