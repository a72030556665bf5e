/*
 * Supplies the master slider's profile to the shared handle; all behaviour is inherited.
 */
#include "cctotalvolsliderhandler.h"

#include "volsliderprofile.h"

CCTotalVolSliderHandler::CCTotalVolSliderHandler(QWidget *parent)
    : CCVolSliderHandlerBase(totalVolSliderProfile(), parent)
{
}

CCTotalVolSliderHandler::~CCTotalVolSliderHandler() = default;
