#pragma once

#include <QString>

namespace vornalit {

// Gives assistive technology the roles that Qt does not give on its own: the window is a frame,
// named by its caption, and the failure line an alert, which screen readers speak as it shows.
// The application is known by the name given. Installed before the window is built.
void installAccessibleRoles(const QString& applicationName);

}  // namespace vornalit
