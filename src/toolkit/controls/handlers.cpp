/*
 * Looks up a window class's event handlers through Qt's meta-object data. A handler is a public
 * method, other than a signal, whose one parameter is a QObject*. findHandler returns the first
 * such method with a matching name, and handlerNames lists every one.
 */
#include "toolkit/controls/handlers.h"

#include <QObject>

namespace tcm::toolkit {

bool isHandler(const QMetaMethod& method)
{
    return method.access() == QMetaMethod::Public && method.methodType() != QMetaMethod::Signal &&
           method.parameterCount() == 1 && method.parameterMetaType(0) == QMetaType::fromType<QObject*>();
}

QMetaMethod findHandler(const QMetaObject& window, std::string_view name)
{
    // Index 0 starts at the base classes' methods, so inherited handlers count too; on a name
    // shared with a base class, the base's method is found first.
    for (int i = 0; i < window.methodCount(); ++i) {
        const QMetaMethod m = window.method(i);
        if (isHandler(m) && m.name() == QByteArrayView(name.data(), static_cast<qsizetype>(name.size())))
            return m;
    }
    // A default QMetaMethod is invalid, which is how no match is reported.
    return {};
}

std::vector<std::string> handlerNames(const QMetaObject& window)
{
    std::vector<std::string> names;
    for (int i = 0; i < window.methodCount(); ++i)
        if (const QMetaMethod m = window.method(i); isHandler(m))
            names.push_back(m.name().toStdString());
    return names;
}

}  // namespace tcm::toolkit
