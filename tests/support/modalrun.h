#pragma once

#include <functional>

class QDialog;

// exec() result meaning "the action did not end the dialog".
constexpr int StillOpen = 7;

// Runs `d` modally, performs `action` once it is up, and returns exec()'s
// result, or StillOpen when the action left the dialog running.
int runModal(QDialog &d, const std::function<void()> &action);
