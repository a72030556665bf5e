#ifndef APPTRANSLATOR_H
#define APPTRANSLATOR_H

#include <QString>

class QTranslator;

// The program's one installed translator. Start-up creates and installs it; the
// settings dialog's language switch replaces it. Null until start-up ran.
extern QTranslator *appTranslator;

// Translation file codes ("cn", "en", "de", "fr", "it", "sp", "kr") of the
// settings dialog's language list: index 1 to 7 as listed, 0 (automatic) the
// system language's; empty for any other index.
QString languageCode(int index);
// The system language's code; "en" where no translation exists.
QString systemLanguageCode();
// The compiled translation of a code, ":/language/korvex_<code>.qm".
QString translationFile(const QString &code);

#endif // APPTRANSLATOR_H
