/*
 * Runs the delay calculator on the F5 profile and relays its results through the ten-delay signal.
 */
#include "f5delaycalculator.h"

F5DelayCalculator::F5DelayCalculator(const QString &unitText, QWidget *parent)
    : DelayCalcDialog(DialogProfiles::delayCalc(DialogModel::F5), unitText, parent)
{
    relayResults(this, &F5DelayCalculator::delayResults);
}
