// A control of a window, found by its object name, for the tests of both windows; the test
// stops at once when there is none.
#ifndef ZOLTE_TESTS_FINDCONTROL_H
#define ZOLTE_TESTS_FINDCONTROL_H

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

template <class Control> Control *FindControl(const QWidget &window, const char *name) {
    Control *control = window.findChild<Control *>(QString::fromLatin1(name));
    if (control == nullptr) {
        ADD_FAILURE() << "no control named " << name;
        std::abort();
    }
    return control;
}

#endif
