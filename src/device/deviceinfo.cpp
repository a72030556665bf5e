/*
 * Gives the header's extern string its one definition, shared program-wide.
 */
#include "deviceinfo.h"

QString deviceInfo;
