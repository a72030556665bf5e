#pragma once

#include <QLatin1String>
#include <QObject>

// The child of `parent` with the object name given; a missing one ends the
// run at once, since every check after it would only crash.
template<typename T> T *child(QObject *parent, const char *name)
{
    T *w = parent->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}
