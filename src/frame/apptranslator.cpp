#include "apptranslator.h"

QTranslator *appTranslator = nullptr;
