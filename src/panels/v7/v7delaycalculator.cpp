/*
 * Sets up the shared delay calculator for V7 and relays its results through this class's
 * delayResults.
 */
#include "v7delaycalculator.h"

V7DelayCalculator::V7DelayCalculator(const QString &unitText, QWidget *parent)
    : DelayCalcDialog(DialogProfiles::delayCalc(DialogModel::V7), unitText, parent)
{
    relayResults(this, &V7DelayCalculator::delayResults);
}
