/*
 * Registers an accessibility factory that gives the Window role to top-level widgets of two named
 * classes.
 */
#include "WindowRoles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// The classes of the program's top-level windows that are not dialogs.
bool IsApplicationWindowClass(const QString &className) {
    return className == QLatin1String("MainWindow") || className == QLatin1String("HelpWindow");
}

QAccessibleInterface *ApplicationWindowInterface(const QString &className, QObject *object) {
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget == nullptr || !widget->isWindow() || !IsApplicationWindowClass(className)) {
        // Null leaves the object to Qt's other factories, so other widgets keep their usual roles.
        return nullptr;
    }
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

void InstallWindowRoles() {
    // The static's initialiser runs at the first call only, so the factory is not installed twice.
    static const bool installed = [] {
        QAccessible::installFactory(ApplicationWindowInterface);
        return true;
    }();
    (void)installed;
}
