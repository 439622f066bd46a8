/*
 * Carries the window's events to its controls and keeps the state they share: the kind chosen, the
 * random generator and the failure message last shown. Load runs first and sets the window up
 * through the same click handler that a pupil's choice reaches. From then on each tick draws with
 * the current kind, and a change of language shows the stored state again.
 */
#include "form/main_form_handlers.h"

#include "form/window_description.h"

#include <utility>

namespace vornalit {

// The controls are held by reference, so they must outlive this object.
MainFormHandlers::MainFormHandlers(FormControls& controls, Presets presets)
    : controls_(controls), presets_(std::move(presets))
{
}

void MainFormHandlers::Load()
{
    for (int field = 0; field < 2; ++field) {
        if (const auto& text = presets_.bounds.at(static_cast<std::size_t>(field))) {
            controls_.SetBoundText(field, *text);
        }
    }
    // The selection raises Option1Click at once, which sets intervalKind_ and the fields, so Load
    // need not do either.
    controls_.selectOption(static_cast<int>(presets_.kind.value_or(IntervalKind::KindBelow)));
    if (presets_.seed) {
        random_.reseed(*presets_.seed);
    } else {
        random_.reseed();
    }
    if (presets_.paused) {
        controls_.setDrawing(false);
    }
}

void MainFormHandlers::Option1Click(int index)
{
    // The index is cast unchecked, so it must be the value of an IntervalKind.
    intervalKind_ = static_cast<IntervalKind>(index);
    ShowBoundFields();
    controls_.showPictureOf(index);
}

void MainFormHandlers::ShowBoundFields()
{
    const BoundLayout layout = boundLayoutFor(intervalKind_);
    controls_.setCaption("Label1(1)", layout.lowerCaption);
    controls_.setControlVisible("Text2(1)", layout.twoBounds);
    controls_.setControlVisible("Label1(2)", layout.twoBounds);
    // A hidden label keeps its old caption; it gets a current one when a kind with two bounds is
    // next chosen.
    if (layout.twoBounds) {
        controls_.setCaption("Label1(2)", layout.upperCaption);
    }
}

void MainFormHandlers::Command1Click(int index)
{
    // "Изведи числа" and "Пауза"; any other index does nothing.
    if (index == 0 || index == 1) {
        controls_.setDrawing(index == 0);
    }
}

void MainFormHandlers::Timer1Tick()
{
    // The bounds are ordered for every draw, but written back only once the pupil has done typing.
    const BoundWriting writing = controls_.boundBeingEdited() ? BoundWriting::Held : BoundWriting::WriteBack;
    const Text message = failureLine_.runTickThrough(controls_, intervalKind_, random_, controls_.decimalMark(), writing);
    // Ticks that leave the message as it was don't call the host again.
    if (message != shownFailure_) {
        shownFailure_ = message;
        controls_.showFailure(message);
    }
}

void MainFormHandlers::LanguageChanged()
{
    ShowBoundFields();
    controls_.showPictureOf(static_cast<int>(intervalKind_));
    // Sent directly, because Timer1Tick would skip a message that hasn't changed, leaving it in
    // the former language.
    controls_.showFailure(shownFailure_);
}

IntervalKind MainFormHandlers::intervalKind() const
{
    return intervalKind_;
}

const Presets& MainFormHandlers::presets() const
{
    return presets_;
}

}  // namespace vornalit
