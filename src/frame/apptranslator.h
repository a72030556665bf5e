#ifndef APPTRANSLATOR_H
#define APPTRANSLATOR_H

#include <QLocale>
#include <QString>

class QTranslator;

// The program's installed translators: its own texts and the toolkit's (file
// dialogs, standard buttons). Start-up installs them; the settings dialog's
// language switch replaces them. Null until start-up ran.
extern QTranslator *appTranslator;
extern QTranslator *qtTranslator;

// Translation file codes ("cn", "en", "de", "fr", "it", "sp", "kr") of the
// settings dialog's language list: index 1 to 7 as listed, 0 (automatic) the
// system language's; empty for any other index.
QString languageCode(int index);
// The system language's code; "en" where no translation exists.
QString systemLanguageCode();
// The locale the automatic language follows: the system's, or the one a test
// stands in for it.
QLocale systemLocale();
void setSystemLocale(const QLocale &locale);
// The locale of a code's language: the system's where it speaks that
// language, else the language's own ("de" -> de_DE); the system's for an
// empty code.
QLocale languageLocale(const QString &code);
// The compiled translation of a code, ":/language/korvex_<code>.qm".
QString translationFile(const QString &code);
// The toolkit's locale name for a code ("cn" -> "zh_CN", "sp" -> "es",
// "kr" -> "ko"); empty for an unknown code.
QString toolkitLocaleName(const QString &code);
// The toolkit's own translation of a code, "qtbase_<locale>.qm" in the
// toolkit's translations folder; empty for an unknown code.
QString toolkitTranslationFile(const QString &code);

// Replaces both translators by those of `code` and installs them, and makes
// the language's locale the default, so that dates and numbers follow it; an
// empty code (or a file that does not load) leaves the source texts. False
// when the program's own file did not load.
bool installLanguage(const QString &code);
// Removes and deletes both translators; the default locale is the system's
// again.
void removeLanguage();

#endif // APPTRANSLATOR_H
