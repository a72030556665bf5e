/*
 * Keeps the catchers as a chain: each saves the handler and the catcher it replaces and puts both
 * back when it goes, so nested ones must end in reverse order. Qt takes plain functions here,
 * which is why the handler finds its object through `current`.
 */
#include "messagecatcher.h"

#include <cstring>

namespace {
MessageCatcher *current = nullptr;
QLoggingCategory::CategoryFilter filterBeforeDebug = nullptr;
} // namespace

MessageCatcher::MessageCatcher(QStringList *into, Filter filter)
    : lines(into)
    , filter(filter)
    , previousHandler(qInstallMessageHandler(&MessageCatcher::handler))
    , previousCatcher(current)
{
    current = this;
    if (filter == Everything) {
        previousFilter = QLoggingCategory::installFilter(&MessageCatcher::showToolDebug);
        // With a catcher of everything already alive, the filter replaced is showToolDebug itself;
        // keeping that here would make it call itself without end.
        if (previousFilter != &MessageCatcher::showToolDebug)
            filterBeforeDebug = previousFilter;
    }
}

MessageCatcher::~MessageCatcher()
{
    if (filter == Everything)
        QLoggingCategory::installFilter(previousFilter);
    current = previousCatcher;
    qInstallMessageHandler(previousHandler);
}

void MessageCatcher::showToolDebug(QLoggingCategory *category)
{
    // The earlier filter goes first, so that its choice stands for other categories but cannot
    // switch the tool's debug lines off again.
    if (filterBeforeDebug)
        filterBeforeDebug(category);
    // 7 is the length of "korvex.", so the comparison is by prefix.
    if (std::strncmp(category->categoryName(), "korvex.", 7) == 0)
        category->setEnabled(QtDebugMsg, true);
}

void MessageCatcher::handler(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (!current)
        return;
    if (current->filter == WarningsOnly && (type == QtDebugMsg || type == QtInfoMsg))
        return;
    *current->lines << msg;
}
