#pragma once

#include <string>

namespace vornalit {

// What a face draws of the window. The model tells it which part changed; the face reads what to
// draw from the model, and decides nothing itself.
class WindowView {
public:
    virtual ~WindowView() = default;
    // The chosen kind: its option, the layout and captions of the bound row, its picture.
    virtual void showKind() = 0;
    // The text of a bound field, as the model wrote it (a preset, a tick's ordering).
    virtual void showBoundText(int field) = 0;
    // The first row left the list and this one came in as the last.
    virtual void showRolledRow(const std::string& row) = 0;
    // The drawing runs or is paused.
    virtual void showDrawing() = 0;
    // The failure line's text changed.
    virtual void showFailure() = 0;
    // Every text of the window anew, in the language just chosen.
    virtual void showLanguage() = 0;
};

}  // namespace vornalit
