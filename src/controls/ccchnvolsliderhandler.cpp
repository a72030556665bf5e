/*
 * Gives the shared handle base the output-channel profile, adding no behaviour.
 */
#include "ccchnvolsliderhandler.h"

#include "volsliderprofile.h"

CCChnVolSliderHandler::CCChnVolSliderHandler(QWidget *parent)
    : CCVolSliderHandlerBase(chnVolSliderProfile(), parent)
{
}

CCChnVolSliderHandler::~CCChnVolSliderHandler() = default;
