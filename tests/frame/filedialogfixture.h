#ifndef FILEDIALOGFIXTURE_H
#define FILEDIALOGFIXTURE_H

// What the file-dialog tests share: a home folder of their own, a folder
// whose list shows long texts, and a look at how the dialog's list shows it.

#include <algorithm>
#include <QAbstractItemView>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QtTest>

// HOME points at `folder` while it lives, made with a "Documents" folder in
// it or without one.
class TemporaryHome
{
public:
    TemporaryHome(const QString &folder, bool documents)
        : m_saved(qgetenv("HOME"))
        , m_first(documents ? folder + QStringLiteral("/Documents") : folder)
    {
        QDir().mkpath(m_first);
        qputenv("HOME", QFile::encodeName(folder));
    }
    ~TemporaryHome() { qputenv("HOME", m_saved); }
    TemporaryHome(const TemporaryHome &) = delete;
    TemporaryHome &operator=(const TemporaryHome &) = delete;

    // Where a file dialog starts before any folder was chosen.
    QString firstFolder() const { return m_first; }

private:
    QByteArray m_saved;
    QString m_first;
};

// Fills `folder` with a folder and a file `name` of 143.55 KiB, last changed
// on 16 December 2024 at 15:03: sizes, types and dates of some length.
inline bool fillFolder(const QString &folder, const QString &name)
{
    if (!QDir().mkpath(folder + QStringLiteral("/Folder")))
        return false;
    QFile file(folder + QLatin1Char('/') + name);
    return file.open(QIODevice::WriteOnly) && file.resize(147000)
            && file.setFileTime(QDateTime(QDate(2024, 12, 16), QTime(15, 3)),
                                QFileDevice::FileModificationTime);
}

// Waits until the dialog's list shows `name`, then says what of the list is
// cut short: a size, type or date column narrower than a text or the title
// it shows, or columns that run past the list's right edge.  Empty when the
// list shows every column whole.
inline QStringList columnsCutShort(QFileDialog *fd, const QString &name)
{
    auto *view = fd->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!view)
        return {QStringLiteral("no file list")};
    const auto listed = [view, &name] {
        const QAbstractItemModel *m = view->model();
        for (int r = 0; r < m->rowCount(view->rootIndex()); ++r) {
            if (m->index(r, 0, view->rootIndex()).data().toString() == name)
                return true;
        }
        return false;
    };
    // The folder is read on the toolkit's own thread.
    if (!QTest::qWaitFor(listed))
        return {QStringLiteral("%1 never listed").arg(name)};
    QStringList faults;
    QHeaderView *header = view->header();
    const auto *items = static_cast<const QAbstractItemView *>(view);
    for (int column = 1; column < header->count(); ++column) {
        const int needed = std::max(items->sizeHintForColumn(column), header->sectionSizeHint(column));
        if (header->sectionSize(column) < needed) {
            faults << QStringLiteral("%1: %2 of %3 px")
                              .arg(view->model()->headerData(column, Qt::Horizontal).toString())
                              .arg(header->sectionSize(column))
                              .arg(needed);
        }
    }
    if (header->length() > view->viewport()->width()) {
        faults << QStringLiteral("columns %1 px in a list %2 px wide")
                          .arg(header->length())
                          .arg(view->viewport()->width());
    }
    return faults;
}

#endif // FILEDIALOGFIXTURE_H
