#pragma once

#include <QMetaMethod>

#include <string>
#include <string_view>
#include <vector>

class QObject;

namespace tcm::toolkit {

// A window's handlers are its public methods that take the sender alone
// (`void SpeedButton1Click(QObject* Sender)`); stored OnClick values name them.
bool isHandler(const QMetaMethod& method);

// The handler of that name of the window class, or an invalid method.
QMetaMethod findHandler(const QMetaObject& window, std::string_view name);

// Every handler of the window class, in declaration order.
std::vector<std::string> handlerNames(const QMetaObject& window);

}  // namespace tcm::toolkit
