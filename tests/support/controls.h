#pragma once
// A screen's control by its object name: tests address a control by what it is.
#include <QWidget>
#include <QtTest>

namespace vlr16::testing {

template <typename T = QWidget> T* control(const QWidget* screen, const char* name) {
    T* w = screen->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("%s has no control %s", qPrintable(screen->objectName()), name);
    return w;
}

} // namespace vlr16::testing
