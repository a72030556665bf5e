#pragma once

#include <vector>
#include <QString>

// The names of the amplifier's inputs.  The strips' source boxes, the label
// columns and the input-volume rows all take an input's name from here,
// translated in one context, so that an input reads the same wherever it
// shows.
namespace InputNames {

using List = std::vector<const char *>;

// A model's inputs in the order its source boxes and input-volume rows take
// them: `highLow` inputs that take a high or a low level, the high-level ones
// after them up to `highLow + high`, AUX, optical where there is one, and
// Bluetooth.
List inputs(int highLow, int high, bool optical = true);

// ORBI59's low-level inputs 1 to 6 and coaxial pair, which take the places
// of high-level inputs 1 to 6 and of the optical pair under their sources.
extern const char *const Low[6];
extern const char *const Coaxial[2];

// The name as the user reads it, in the installed language.
QString shown(const char *name);

} // namespace InputNames
