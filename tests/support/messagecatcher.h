#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects what the program logs while it exists into a list the test owns,
// so the list can be read after the objects under test (and the catcher) are
// gone.  The previous handler comes back when the catcher goes; the newest
// catcher receives everything meanwhile.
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

    QStringList *lines;
    Filter filter;
    QtMessageHandler previousHandler;
    MessageCatcher *previousCatcher;
};
