#ifndef APPTRANSLATOR_H
#define APPTRANSLATOR_H

class QTranslator;

// The program's one installed translator. Start-up creates and installs it; the
// settings dialog's language switch replaces it. Null until start-up ran.
extern QTranslator *appTranslator;

#endif // APPTRANSLATOR_H
