/*
 * Runs the shared delay calculator on the G9 profile and passes its results out as delayResults.
 */
#include "g9delaycalculator.h"

G9DelayCalculator::G9DelayCalculator(const QString &unitText, QWidget *parent)
    : DelayCalcDialog(DialogProfiles::delayCalc(DialogModel::G9), unitText, parent)
{
    relayResults(this, &G9DelayCalculator::delayResults);
}
