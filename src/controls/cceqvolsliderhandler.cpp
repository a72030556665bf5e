/*
 * Gives the shared slider handle the EQ profile and adds no behaviour.
 */
#include "cceqvolsliderhandler.h"

#include "volsliderprofile.h"

CCEQVolSliderHandler::CCEQVolSliderHandler(QWidget *parent)
    : CCVolSliderHandlerBase(eqVolSliderProfile(), parent)
{
}

CCEQVolSliderHandler::~CCEQVolSliderHandler() = default;
