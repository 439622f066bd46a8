#include "ui/bound_field.h"

#include "form/bound_typing.h"

#include <QValidator>

#include <algorithm>

namespace vornalit {

namespace {

// Whether the edited text is the text before with one stretch of characters taken out.
bool onlyDeletes(const QString& before, const QString& after)
{
    if (after.size() >= before.size()) {
        return false;
    }
    qsizetype common = 0;
    while (common < after.size() && after[common] == before[common]) {
        ++common;
    }
    return QStringView(after).mid(common) == QStringView(before).right(after.size() - common);
}

// The edited text with the stretch that the edit put in cleaned.
QString withInsertedTextCleaned(const QString& before, const QString& edited)
{
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < edited.size() && before[prefix] == edited[prefix]) {
        ++prefix;
    }
    qsizetype suffix = 0;
    while (suffix < before.size() - prefix && suffix < edited.size() - prefix &&
           before[before.size() - 1 - suffix] == edited[edited.size() - 1 - suffix]) {
        ++suffix;
    }
    const QString inserted = edited.mid(prefix, edited.size() - prefix - suffix);
    return edited.left(prefix) + QString::fromStdString(cleanedInsert(inserted.toStdString())) + edited.right(suffix);
}

}  // namespace

class BoundField::TypingLimit : public QValidator {
public:
    explicit TypingLimit(BoundField* field) : QValidator(field), field_(field) { }

    // A cleaned paste replaces the edited text, with the cursor after what is left of it.
    State validate(QString& input, int& position) const override
    {
        const std::optional<QString> taken = field_->accepted(input);
        if (!taken) {
            return Invalid;
        }
        position = std::max(0, position - static_cast<int>(input.size() - taken->size()));
        input = *taken;
        return Acceptable;
    }

private:
    const BoundField* field_;
};

BoundField::BoundField(int typingLimit, const QString& text, QWidget* parent)
    : QLineEdit(parent),
      typingLimit_(typingLimit)
{
    // The validator sees the edited text only, so the text before each edit is kept here.
    connect(this, &QLineEdit::textChanged, this, &BoundField::textHasChanged);
    connect(this, &QLineEdit::returnPressed, this, &BoundField::editingEnded);
    setValidator(new TypingLimit(this));
    setTextWhole(text);
}

void BoundField::setTextWhole(const QString& text)
{
    writing_ = true;
    setText(text);
    writing_ = false;
}

void BoundField::focusInEvent(QFocusEvent* event)
{
    emit editingEnded();
    QLineEdit::focusInEvent(event);
}

void BoundField::focusOutEvent(QFocusEvent* event)
{
    emit editingEnded();
    QLineEdit::focusOutEvent(event);
}

// A refused edit is undone only when the text before it was accepted, so a written text of any
// length is accepted as it is written.
std::optional<QString> BoundField::accepted(const QString& edited) const
{
    if (writing_) {
        return edited;
    }
    QString cleaned = withInsertedTextCleaned(textBefore_, edited);
    if (cleaned.size() <= typingLimit_ || onlyDeletes(textBefore_, cleaned)) {
        return cleaned;
    }
    return std::nullopt;
}

// Typing passes the validator; a text set from outside it (assistive technology sets the whole
// text) is held to the same rule here.
void BoundField::textHasChanged(const QString& now)
{
    const std::optional<QString> taken = accepted(now);
    if (taken && *taken == now) {
        textBefore_ = now;
    } else {
        setTextWhole(taken.value_or(textBefore_));
    }
    if (taken && !writing_) {
        emit edited(text());
    }
}

}  // namespace vornalit
