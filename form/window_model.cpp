/*
 * Holds the window's state and changes it on behalf of a face, which is told through the view
 * after the state is stored and can then read it back through the getters. A tick hands this
 * object to the failure line as its host, so a draw reads the bounds and rolls the rows through
 * the private overrides at the end. Until start() has run, the generator still has its placeholder
 * seed and the presets' bounds, kind and pause are not applied.
 */
#include "form/window_model.h"

#include "form/window_description.h"
#include "form/window_view.h"

#include <utility>

namespace vornalit {

namespace {

std::string describedText(std::string_view field)
{
    return std::string(describedControl(field).caption.original);
}

}  // namespace

// The language is kept as a pointer, so it must outlive the model. The view is not called from
// here.
WindowModel::WindowModel(WindowView& view, const Language& language, Presets presets, SeedSource freshSeeds)
    : view_(view),
      language_(&language),
      presets_(std::move(presets)),
      bounds_{describedText(kBoundFields[0]), describedText(kBoundFields[1])},
      freshSeeds_(freshSeeds)
{
}

void WindowModel::start()
{
    for (std::size_t field = 0; field < bounds_.size(); ++field) {
        if (const auto& text = presets_.bounds.at(field)) {
            writeBound(static_cast<int>(field), *text);
        }
    }
    chooseKind(presets_.kind.value_or(IntervalKind::KindBelow));
    // Tests whether a seed is present, not its value, so a preset seed of 0 counts as given.
    random_.reseed(presets_.seed ? *presets_.seed : freshSeeds_());
    if (presets_.paused) {
        pause();
    }
}

void WindowModel::chooseKind(IntervalKind kind)
{
    kind_ = kind;
    view_.showKind();
}

void WindowModel::showNumbers()
{
    if (!running_) {
        running_ = true;
        view_.showDrawing();
    }
}

void WindowModel::pause()
{
    if (running_) {
        running_ = false;
        view_.showDrawing();
    }
}

// Does not consult running_, so holding ticks back during a pause is up to the caller.
void WindowModel::tick()
{
    // The bounds are ordered for every draw, but written back only once the pupil has done typing.
    const BoundWriting writing = editing_ ? BoundWriting::Held : BoundWriting::WriteBack;
    const Text message = failureLine_.runTickThrough(*this, kind_, random_, language_->decimalMark(), writing);
    // The view hears only of a changed message, not of the same failure on every tick. The message
    // is stored untranslated, so failure() follows a later change of language.
    if (message != failure_) {
        failure_ = message;
        view_.showFailure();
    }
}

void WindowModel::editBound(int field, std::string text, bool focused)
{
    // Unlike writeBound(), this does not call the view, since the text comes from the field
    // itself.
    bounds_[boundFieldIndex(field)] = std::move(text);
    editing_ = focused;
}

void WindowModel::endEditing()
{
    editing_ = false;
}

void WindowModel::chooseLanguage(const Language& language)
{
    language_ = &language;
    presets_.language = &language;  // a language chosen is one asked for, as a preset's is
    view_.showLanguage();
}

IntervalKind WindowModel::kind() const noexcept
{
    return kind_;
}

bool WindowModel::twoBounds() const noexcept
{
    return hasTwoBounds(kind_);
}

const std::string& WindowModel::boundText(int field) const
{
    return bounds_[boundFieldIndex(field)];
}

const RollingList& WindowModel::rows() const noexcept
{
    return rows_;
}

bool WindowModel::running() const noexcept
{
    return running_;
}

const Language& WindowModel::language() const noexcept
{
    return *language_;
}

const Presets& WindowModel::presets() const noexcept
{
    return presets_;
}

std::string_view WindowModel::translated(Text text) const
{
    return language_->translate(text);
}

std::string_view WindowModel::caption(std::string_view control) const
{
    const BoundLayout layout = boundLayoutFor(kind_);
    if (control == kBoundLabels[0]) {
        return translated(layout.lowerCaption);
    }
    if (control == kBoundLabels[1]) {
        return translated(layout.upperCaption);
    }
    return translated(describedControl(control).caption);
}

std::string_view WindowModel::failure() const
{
    return translated(failure_);
}

std::string_view WindowModel::pictureDescription() const
{
    return translated(vornalit::pictureDescription(kind_));
}

std::string WindowModel::setUpQuery() const
{
    return presetsQuery(kind_, bounds_, presets_.seed, !running_, languageTag(*language_));
}

std::string WindowModel::share()
{
    // A new seed is kept in the presets, so sharing again gives the same one.
    if (!presets_.seed) {
        presets_.seed = freshSeeds_();
    }
    // Needed for an old seed too: earlier draws have moved the generator on.
    random_.reseed(*presets_.seed);
    pause();
    const RollingList blank;
    // Blank rows go through the ordinary rolling pair, so the view sees each one.
    for (const std::string& row : blank.rows()) {
        RemoveFirstRow();
        AppendRow(row);
    }
    return presetsQuery(kind_, bounds_, presets_.seed, true,
                        presets_.language != nullptr ? languageTag(*language_) : "");
}

const std::string& WindowModel::GetBoundText(int field) const
{
    return boundText(field);
}

void WindowModel::writeBound(int field, std::string text)
{
    bounds_[boundFieldIndex(field)] = std::move(text);
    view_.showBoundText(field);
}

void WindowModel::SetBoundText(int field, const std::string& text)
{
    writeBound(field, text);
}

void WindowModel::RemoveFirstRow()
{
    rows_.removeFirst();
}

void WindowModel::AppendRow(const std::string& text)
{
    // Appended before the view is told; RemoveFirstRow() is silent, so this one call reports both
    // halves of the roll.
    rows_.append(text);
    view_.showRolledRow(text);
}

}  // namespace vornalit
