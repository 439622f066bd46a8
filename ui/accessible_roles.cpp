#include "ui/accessible_roles.h"

#include "ui/read_only_text_accessibility.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QWidget>

namespace vornalit {

namespace {

// The application is known to assistive technology by the program's name; its class name, which
// window managers match to the menu entry, stays "vornalit".
class NamedApplication : public QAccessibleApplication {
public:
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? applicationName() : QAccessibleApplication::text(kind);
    }

    // Qt asks a plain function for the roles, so the name waits here, the window's language's.
    static QString& applicationName()
    {
        static QString name;
        return name;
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
    // The window's text boxes are all locked; the question may come before the box is made so.
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
        return new ReadOnlyTextAccessibility(box);
    }
    return nullptr;
}

}  // namespace

void installAccessibleRoles(const QString& applicationName)
{
    NamedApplication::applicationName() = applicationName;
    static const bool installed = [] {
        QAccessible::installFactory(accessibleRole);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace vornalit
