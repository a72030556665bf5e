/*
 * Sets up DelayCalcDialog with the J35 profile and relays its results through this class's
 * delayResults.
 */
#include "j35delaycalculator.h"

J35DelayCalculator::J35DelayCalculator(const QString &unitText, QWidget *parent)
    : DelayCalcDialog(DialogProfiles::delayCalc(DialogModel::J35), unitText, parent)
{
    relayResults(this, &J35DelayCalculator::delayResults);
}
