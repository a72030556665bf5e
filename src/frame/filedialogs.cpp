#include "filedialogs.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QRegularExpression>

namespace {

// The toolkit's file list formats its dates and sizes in the system's locale
// whatever the default locale is; this shows them in the default one.
class LocalisedFiles : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        auto *files = qobject_cast<QFileSystemModel *>(sourceModel());
        const QModelIndex source = mapToSource(index);
        if (role != Qt::DisplayRole || !files || !source.isValid())
            return QIdentityProxyModel::data(index, role);
        switch (source.column()) {
        case SizeColumn:
            if (!files->isDir(source))
                return QLocale().formattedDataSize(files->size(source));
            break;
        case DateColumn:
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        default:
            break;
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    // The columns of QFileSystemModel.
    static constexpr int SizeColumn = 1;
    static constexpr int DateColumn = 3;
};

QString run(QFileDialog::AcceptMode mode, const QString &caption, const QString &dir,
            const QString &filter)
{
    QFileDialog dialog(nullptr, caption, dir, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    if (mode == QFileDialog::AcceptSave)
        dialog.setDefaultSuffix(FileDialogs::filterSuffix(filter));
    // Only the toolkit's own dialog has a list to show; the dialog owns the model.
    dialog.setProxyModel(new LocalisedFiles(&dialog));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace

namespace FileDialogs {

QString openFile(const QString &caption, const QString &dir, const QString &filter)
{
    return run(QFileDialog::AcceptOpen, caption, dir, filter);
}

QString saveFile(const QString &caption, const QString &dir, const QString &filter)
{
    return run(QFileDialog::AcceptSave, caption, dir, filter);
}

QString filterSuffix(const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("^\\*\\.(\\w+)$"));
    const QRegularExpressionMatch match = pattern.match(filter.trimmed());
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace FileDialogs
