#ifndef FILEDIALOGS_H
#define FILEDIALOGS_H

#include <QString>

// The tool's file dialogs: the toolkit's own, with no parent, one filter and
// no name proposed, showing dates and sizes in the chosen language's locale,
// and opening wide enough to show their lists' columns whole.  Each starts in
// `dir`, or in defaultFolder() where that folder is no more, and returns the
// chosen path, empty when cancelled.
namespace FileDialogs {

QString openFile(const QString &caption, const QString &dir, const QString &filter);
// A name typed without a suffix takes the filter's ("*.ini": "alle" is saved
// as "alle.ini", and the file dialog asks before replacing that file); a name
// with a suffix of its own is kept as typed.
QString saveFile(const QString &caption, const QString &dir, const QString &filter);

// The folder a file dialog starts in when none was used before: the user's
// documents folder, or home when there is none (never the program's working
// folder, which may be the source tree).
QString defaultFolder();

// The suffix a filter such as "*.txt" names ("txt"); empty for any other.
QString filterSuffix(const QString &filter);

} // namespace FileDialogs

#endif // FILEDIALOGS_H
