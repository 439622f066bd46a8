#pragma once

#include "core/drawing.h"
#include "core/tick.h"
#include "core/tick_failure.h"
#include "form/presets.h"
#include "runtime/convert.h"
#include "runtime/random.h"
#include "runtime/text.h"

#include <string>
#include <string_view>

namespace vornalit {

// What the handlers of the window need from the host that shows it: the window's controls, by
// their names in the window description. The two bound fields and the result list are the
// TickHost of every tick.
class FormControls : public TickHost {
public:
    // The host shows every text in the window's language, and writes its numbers with that
    // language's decimal mark.
    virtual DecimalMark decimalMark() const = 0;
    // Whether a pupil is editing a bound field: it has the keyboard focus and its text changed
    // since it took it. Editing ends as the focus leaves it, on Enter, or as the window loses the
    // focus.
    virtual bool boundBeingEdited() const = 0;
    virtual void setCaption(std::string_view name, Text caption) = 0;
    virtual void setControlVisible(std::string_view name, bool visible) = 0;
    // Selects Option1(index), which raises its Click at once.
    virtual void selectOption(int index) = 0;
    // Picture1 shows the picture that Picture2(index) holds.
    virtual void showPictureOf(int index) = 0;
    virtual void setDrawing(bool enabled) = 0;
    // The failure line's text changed; empty for no message.
    virtual void showFailure(Text message) = 0;
};

// The window's behaviour, the same on every host: start-up, the choice of kind, run and pause,
// and each tick of the timer.
class MainFormHandlers {
public:
    // The presets change what Load does: the kind it chooses, the bounds' texts, the seed, a
    // paused start. Without them Load does as ever.
    explicit MainFormHandlers(FormControls& controls, Presets presets = {});

    void Load();
    void Option1Click(int index);
    void Command1Click(int index);
    void Timer1Tick();
    // The window's texts again, in the language that the host has just taken: those that follow
    // the kind and the failure line.
    void LanguageChanged();

    IntervalKind intervalKind() const;
    const Presets& presets() const;

private:
    void ShowBoundFields();

    FormControls& controls_;
    Presets presets_;
    IntervalKind intervalKind_ = IntervalKind::KindBelow;
    FailureLine failureLine_;
    Text shownFailure_;
    RandomGenerator random_;
};

}  // namespace vornalit
