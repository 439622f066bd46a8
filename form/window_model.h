#pragma once

#include "core/drawing.h"
#include "core/rolling_list.h"
#include "core/tick.h"
#include "core/tick_failure.h"
#include "form/language.h"
#include "form/presets.h"
#include "runtime/random.h"
#include "runtime/text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vornalit {

class WindowView;

// The one model of the window, the same behind every face: it owns the window's state (the kind,
// the two bound texts, the rows, running or paused, the failure line, the language, the presets)
// and every rule that decides what the window holds. A face forwards what the pupil does and
// draws what the model tells it changed.
class WindowModel : private TickHost {
public:
    // Where a sequence starts without a preset seed: the system's entropy, or a face's own source
    // of it (the page's is the browser's, which spares it the library's clocks and their errors).
    using SeedSource = std::uint32_t (*)();

    WindowModel(WindowView& view, const Language& language, Presets presets = {}, SeedSource freshSeeds = freshSeed);

    // The window's start: the presets' bounds, the kind (the first unless a preset names another),
    // the seed, a paused start.
    void start();
    void chooseKind(IntervalKind kind);
    void showNumbers();
    void pause();
    // One tick of the timer: one number drawn by the kind and rolled into the rows.
    void tick();
    // The pupil changed a bound field's text. While the field has the focus, the ticks leave both
    // fields as they are, until the editing ends (the focus leaves the field, Enter, the window
    // loses the focus): a half-typed bound ("2" of "20") is not replaced under the fingers.
    void editBound(int field, std::string text, bool focused);
    void endEditing();
    // A text that the program writes into a bound field: whole, however long.
    void writeBound(int field, std::string text);
    void chooseLanguage(const Language& language);

    IntervalKind kind() const noexcept;
    bool twoBounds() const noexcept;
    const std::string& boundText(int field) const;
    const RollingList& rows() const noexcept;
    bool running() const noexcept;
    const Language& language() const noexcept;
    const Presets& presets() const noexcept;

    // A text in the window's language.
    std::string_view translated(Text text) const;
    // A control's caption in the window's state and language: the bound labels follow the kind.
    std::string_view caption(std::string_view control) const;
    // The failure line's text, empty for none.
    std::string_view failure() const;
    // What the picture of the kind shows, for assistive technology.
    std::string_view pictureDescription() const;
    // The address query that sets up this window again.
    std::string setUpQuery() const;
    // Shares the window's set-up with the class: the seed that the teacher gave, or one drawn now,
    // from which the window's own sequence starts again, paused and with its rows blank, so that
    // after "Изведи числа" the board and every device that opens the shared address show the same
    // rows in the same order. The shared address's query: the language only where one was chosen.
    std::string share();

private:
    const std::string& GetBoundText(int field) const override;
    void SetBoundText(int field, const std::string& text) override;
    void RemoveFirstRow() override;
    void AppendRow(const std::string& text) override;

    WindowView& view_;
    const Language* language_;
    Presets presets_;
    IntervalKind kind_ = IntervalKind::KindBelow;
    std::array<std::string, 2> bounds_;
    RollingList rows_;
    bool running_ = true;
    bool editing_ = false;
    FailureLine failureLine_;
    Text failure_;
    SeedSource freshSeeds_;
    RandomGenerator random_{0};  // seeded by start()
};

}  // namespace vornalit
