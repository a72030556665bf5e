#include "messagecatcher.h"

namespace {
MessageCatcher *current = nullptr;
} // namespace

MessageCatcher::MessageCatcher(QStringList *into, Filter filter)
    : lines(into)
    , filter(filter)
    , previousHandler(qInstallMessageHandler(&MessageCatcher::handler))
    , previousCatcher(current)
{
    current = this;
}

MessageCatcher::~MessageCatcher()
{
    current = previousCatcher;
    qInstallMessageHandler(previousHandler);
}

void MessageCatcher::handler(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (!current)
        return;
    if (current->filter == WarningsOnly && (type == QtDebugMsg || type == QtInfoMsg))
        return;
    *current->lines << msg;
}
