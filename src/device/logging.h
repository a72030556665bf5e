#pragma once

#include <QLoggingCategory>

// The tool's diagnostics, one category per part of the program.  Debug lines
// are off unless switched on, e.g. QT_LOGGING_RULES="korvex.usb.debug=true"
// or "korvex.*.debug=true"; information, warnings and errors show.
Q_DECLARE_LOGGING_CATEGORY(lcUsb)      // korvex.usb: the link, the worker, the dispatcher
Q_DECLARE_LOGGING_CATEGORY(lcScene)    // korvex.scene: scene files
Q_DECLARE_LOGGING_CATEGORY(lcApp)      // korvex.app: start-up, model selection, updates
Q_DECLARE_LOGGING_CATEGORY(lcFrame)    // korvex.frame: the frame, title bar and boxes
Q_DECLARE_LOGGING_CATEGORY(lcControl)  // korvex.control: sliders, buttons, EQ tables
Q_DECLARE_LOGGING_CATEGORY(lcChart)    // korvex.chart: the response charts
Q_DECLARE_LOGGING_CATEGORY(lcPanel)    // korvex.panel: strips and panels
Q_DECLARE_LOGGING_CATEGORY(lcWindow)   // korvex.window: the model windows
Q_DECLARE_LOGGING_CATEGORY(lcEmulator) // korvex.emulator: the emulated amplifier
