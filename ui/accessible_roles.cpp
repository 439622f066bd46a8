#include "ui/accessible_roles.h"

#include "form/window_description.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>

namespace vornalit {

namespace {

// The application is known to assistive technology by the program's name; its class name, which
// window managers match to the menu entry, stays "vornalit".
class NamedApplication : public QAccessibleApplication {
public:
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            return QString::fromUtf8(mainFormDescription().programName.data(),
                                     static_cast<qsizetype>(mainFormDescription().programName.size()));
        }
        return QAccessibleApplication::text(kind);
    }
};

QAccessibleInterface* accessibleRole(const QString& className, QObject* object)
{
    if (object == QCoreApplication::instance()) {
        return new NamedApplication;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (className == QLatin1String("vornalit::MainForm")) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    if (className == QLatin1String("QLabel") && widget->objectName() == QLatin1String("FailureLine")) {
        // Screen readers speak a notification as it shows (Orca speaks no alert message).
        return new QAccessibleWidget(widget, QAccessible::Notification);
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
