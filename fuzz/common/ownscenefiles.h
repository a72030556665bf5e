#pragma once

#include "modelflags.h"

#include <QString>

// The two scene files the tool itself writes for `model`, from a link-up
// against a fresh emulated amplifier: the whole-device file at the end of a
// fetch of the six scenes, and the single-scene file of the state read.
// Leaves liveAppVar and sceneNames as that link left them; false when a step
// fails.
bool writeOwnSceneFiles(Select model, const QString &scenes, const QString &scene);
