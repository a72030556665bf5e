/*
 * Sets up the shared delay calculator for W47 and relays its results through this class's
 * delayResults.
 */
#include "w47delaycalculator.h"

W47DelayCalculator::W47DelayCalculator(const QString &unitText, QWidget *parent)
    : DelayCalcDialog(DialogProfiles::delayCalc(DialogModel::W47), unitText, parent)
{
    relayResults(this, &W47DelayCalculator::delayResults);
}
