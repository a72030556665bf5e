/*
 * Runs the shared delay calculator on the H2 profile and passes its results out as delayResults.
 */
#include "h2delaycalculator.h"

H2DelayCalculator::H2DelayCalculator(const QString &unitText, QWidget *parent)
    : DelayCalcDialog(DialogProfiles::delayCalc(DialogModel::H2), unitText, parent)
{
    relayResults(this, &H2DelayCalculator::delayResults);
}
