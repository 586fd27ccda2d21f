#pragma once

#include <QObject>
#include <QString>

namespace testsupport {

// The child of `parent` with this object name, or null.
template<typename T>
T *child(const QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// As child, for a part the test cannot go on without: a missing one stops
// the test, naming it.
template<typename T>
T *part(const QObject *parent, const char *name)
{
    T *found = child<T>(parent, name);
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

} // namespace testsupport
