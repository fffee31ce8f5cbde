#pragma once
// A window's control found by its object name; a test that names a control
// the window does not have stops there, naming it.

#include <QString>
#include <QWidget>

namespace tw::test {

template <typename T>
T* Find(QWidget& window, const QString& name) {
    T* widget = window.findChild<T*>(name);
    if (widget == nullptr) qFatal("no control named %s", qPrintable(name));
    return widget;
}

}  // namespace tw::test
