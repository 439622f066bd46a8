#pragma once

namespace vornalit {

// Gives assistive technology the roles that Qt does not give on its own: the window is a frame,
// named by its caption, and the failure line an alert, which screen readers speak as it shows.
// Installed once, before the window is built.
void installAccessibleRoles();

}  // namespace vornalit
