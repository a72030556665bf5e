#pragma once

#include <QString>

class QApplication;
class QWidget;
class SingleCopyLock;

namespace StartUp {
constexpr int ExitUpdateCancelled = 1;
constexpr int ExitRestart = -1;
constexpr int ExitSelectionClosed = -2;
constexpr int PauseAfterUpdateMs = 5000;
} // namespace StartUp

// The stored "Language" value; "EN" when the key is absent.
QString readLanguageSetting();

// The translation file code for a stored "Language" value: "1" to "7" a
// listed language, anything else automatic (the system language).
// `storeAuto` is set when the value was not "0" and "0" must be stored.
QString languageFileCode(const QString &stored, bool *storeAuto);

// Installs the translators (the program's and the toolkit's) of the language
// the settings ask for.
void installTranslation(QApplication &app);

// The top-level windows without a parent still there when the loop has
// ended (the selection panel, the model window): each is closed, then
// deleted.
void releaseTopLevels();

// Handler of the selection panel's close button: closes it and ends the event
// loop with -2.
void onSelectionPanelClosed(QWidget *panel = nullptr);

// Start in firmware-update mode when an amplifier answers on the update
// product id: asks for an image, checks it, runs the update panel and pauses.
// False when the user cancelled the file dialog.
bool runUpdateModeStart(int pauseMs = StartUp::PauseAfterUpdateMs);

// Everything after the application object exists, up to the code the process
// returns.  `restartProgram` is started (no arguments) when the loop asks for
// a restart, after the lock has been released and the stopped workers were
// given their bounded time (WorkerHost::finish).
int runKorvex(QApplication &app, const QString &restartProgram);
