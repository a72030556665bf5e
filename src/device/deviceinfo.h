#ifndef DEVICEINFO_H
#define DEVICEINFO_H

#include <QString>

// The amplifier's identification text (eight characters) as the model
// selection stored it; empty when no amplifier identified itself in this run.
extern QString deviceInfo;

#endif // DEVICEINFO_H
