/*
 * Defines the logging categories, each with QtInfoMsg as its lowest level enabled by default, so
 * qCDebug lines stay silent until a rule turns them on.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcUsb, "korvex.usb", QtInfoMsg)
Q_LOGGING_CATEGORY(lcScene, "korvex.scene", QtInfoMsg)
Q_LOGGING_CATEGORY(lcApp, "korvex.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFrame, "korvex.frame", QtInfoMsg)
Q_LOGGING_CATEGORY(lcControl, "korvex.control", QtInfoMsg)
Q_LOGGING_CATEGORY(lcChart, "korvex.chart", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPanel, "korvex.panel", QtInfoMsg)
Q_LOGGING_CATEGORY(lcWindow, "korvex.window", QtInfoMsg)
Q_LOGGING_CATEGORY(lcEmulator, "korvex.emulator", QtInfoMsg)
