#include "ui/accessible_roles.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace vornalit {

namespace {

QAccessibleInterface* accessibleRole(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (className == QLatin1String("vornalit::MainForm")) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    if (className == QLatin1String("QLabel") && widget->objectName() == QLatin1String("FailureLine")) {
        return new QAccessibleWidget(widget, QAccessible::AlertMessage);
    }
    return nullptr;
}

}  // namespace

void installAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleRole);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace vornalit
