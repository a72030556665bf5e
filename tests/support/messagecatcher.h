#pragma once

#include <QLoggingCategory>
#include <QStringList>
#include <QtGlobal>

// Collects what the program logs while it exists into a list the test owns,
// so the list can be read after the objects under test (and the catcher) are
// gone.  The previous handler comes back when the catcher goes; the newest
// catcher receives everything meanwhile.  A catcher of everything switches the
// tool's debug categories (korvex.*) on while it exists.
class MessageCatcher
{
public:
    enum Filter { Everything, WarningsOnly }; // WarningsOnly: no debug or info lines

    explicit MessageCatcher(QStringList *into, Filter filter = Everything);
    ~MessageCatcher();
    MessageCatcher(const MessageCatcher &) = delete;
    MessageCatcher &operator=(const MessageCatcher &) = delete;

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &msg);
    static void showToolDebug(QLoggingCategory *category);

    QStringList *lines;
    Filter filter;
    QtMessageHandler previousHandler;
    MessageCatcher *previousCatcher;
    QLoggingCategory::CategoryFilter previousFilter = nullptr;
};
