#ifndef APPFILTER_H
#define APPFILTER_H

#include <QApplication>
#include <QPointer>

// Makes `filter`, of a rule that holds in every window, the application's
// event filter on the first call; later calls, and calls before the
// application exists, do nothing.
template<class Filter> void filterApplication(QPointer<Filter> &filter)
{
    if (filter || !qApp)
        return;
    filter = new Filter(qApp);
    qApp->installEventFilter(filter);
}

#endif // APPFILTER_H
