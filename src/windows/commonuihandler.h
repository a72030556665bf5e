#pragma once

#include <QByteArray>
#include <QtGlobal>

// The refresh of every control of a model window from liveAppVar, named by
// the window class and its output count N.  Not a QObject: the window core
// does the work; this names it for the window, its log lines included.
template<class Window, int N> class CommonUIHandler
{
public:
    static void onSceneDataReload(Window *window)
    {
        Q_ASSERT(window->profile().outputs == N);
        static const QByteArray tag = QByteArray("CommonUIHandler<class ")
                + Window::staticMetaObject.className() + ',' + QByteArray::number(N)
                + ">::onSceneDataReload";
        window->reloadFromLiveImage(tag.constData());
    }
};
