#include "filedialogs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>

namespace {

// The columns of QFileSystemModel.
constexpr int SizeColumn = 1;
constexpr int TypeColumn = 2;
constexpr int DateColumn = 3;

QString shownSize(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes);
}

QString shownDate(const QDateTime &time)
{
    return QLocale().toString(time, QLocale::ShortFormat);
}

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
                return shownSize(files->size(source));
            break;
        case DateColumn:
            return shownDate(files->lastModified(source));
        default:
            break;
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// A text of the toolkit's own file dialog, as the toolkit's catalogue
// translates it; passed through here so that the tool's catalogues do not
// take it for one of theirs.
QString toolkitText(const char *source, const char *comment = nullptr)
{
    return QCoreApplication::translate("QFileDialog", source, comment);
}

// The widest texts a column of the list shows: sizes and dates as the list
// above gives them, the file types as the toolkit names a file of the
// filter's suffix and a folder.
QStringList widestTexts(int column, const QString &suffix)
{
    QStringList texts;
    switch (column) {
    case SizeColumn:
        texts << shownSize(1023);
        for (int unit = 1; unit <= 4; ++unit)
            texts << shownSize((qint64(1024) << (10 * unit)) - 1);
        break;
    case TypeColumn:
        texts << toolkitText("Folder", "All other platforms");
        if (!suffix.isEmpty())
            texts << toolkitText("%1 File").arg(suffix);
        break;
    case DateColumn:
        for (int hour : {10, 22})
            texts << shownDate(QDateTime(QDate(2000, 12, 28), QTime(hour, 58)));
        break;
    default:
        break;
    }
    return texts;
}

// The width a cell of `view` takes to show `text` whole.
int cellWidth(const QTreeView *view, const QString &text)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = text;
    return view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), view).width();
}

// The toolkit sizes the list's size, type and date columns for its own texts
// ("128.88 GB", "10/29/81 02:02PM") and opens narrower than its columns add
// up to.  Once the dialog is laid out and before it appears (its fonts are
// then those it shows), each column gets room for its widest text and the
// dialog widens by what its list lacks; where the screen is too narrow for
// that, the name column, which elides a long name, gives up the rest.
class OpenWideEnough : public QObject
{
public:
    OpenWideEnough(QFileDialog *dialog, QTreeView *view, const QString &suffix)
        : QObject(dialog)
        , m_view(view)
        , m_suffix(suffix)
    {
        dialog->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        watched->removeEventFilter(this);
        auto *dialog = static_cast<QWidget *>(watched);
        fitColumns();
        // Not for the dialog's other view, a list of names only.
        if (m_view->isVisibleTo(dialog))
            widen(dialog);
        return false;
    }

private:
    void fitColumns()
    {
        QHeaderView *header = m_view->header();
        for (int column : {SizeColumn, TypeColumn, DateColumn}) {
            int width = header->sectionSizeHint(column);
            for (const QString &text : widestTexts(column, m_suffix))
                width = qMax(width, cellWidth(m_view, text));
            if (header->sectionSize(column) < width)
                header->resizeSection(column, width);
        }
    }

    void widen(QWidget *dialog)
    {
        QHeaderView *header = m_view->header();
        // The folder is read after the dialog appears: room for the scroll
        // bar a long list brings.
        const int bar = m_view->verticalScrollBar()->isVisible()
                ? 0
                : m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view);
        const int lack = header->length() + bar - m_view->viewport()->width();
        if (lack <= 0)
            return;
        const QRect room = dialog->screen()->availableGeometry();
        const int frame = dialog->frameGeometry().width() - dialog->width();
        const int wider = qBound(0, room.width() - frame - dialog->width(), lack);
        // Resized, not placed: the dialog centres itself as it shows.
        dialog->resize(dialog->width() + wider, dialog->height());
        if (wider < lack) {
            header->resizeSection(
                    0, qMax(header->sectionSizeHint(0), header->sectionSize(0) - (lack - wider)));
        }
    }

    QTreeView *m_view;
    QString m_suffix;
};

QString run(QFileDialog::AcceptMode mode, const QString &caption, const QString &dir,
            const QString &filter)
{
    // A folder used before may be gone: the toolkit would start in the
    // working folder instead.
    const QString start = QFileInfo(dir).isDir() ? dir : FileDialogs::defaultFolder();
    QFileDialog dialog(nullptr, caption, start, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    if (mode == QFileDialog::AcceptSave)
        dialog.setDefaultSuffix(FileDialogs::filterSuffix(filter));
    // Only the toolkit's own dialog has a list to show; the dialog owns the model.
    dialog.setProxyModel(new LocalisedFiles(&dialog));
    if (auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView")))
        new OpenWideEnough(&dialog, view, FileDialogs::filterSuffix(filter));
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

QString defaultFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString filterSuffix(const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("^\\*\\.(\\w+)$"));
    const QRegularExpressionMatch match = pattern.match(filter.trimmed());
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace FileDialogs
