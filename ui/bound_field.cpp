#include "ui/bound_field.h"

#include <QValidator>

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

}  // namespace

class BoundField::TypingLimit : public QValidator {
public:
    explicit TypingLimit(BoundField* field) : QValidator(field), field_(field) {}

    State validate(QString& input, int& /*position*/) const override
    {
        return field_->allows(input) ? Acceptable : Invalid;
    }

private:
    const BoundField* field_;
};

BoundField::BoundField(int typingLimit, const QString& text, QWidget* parent)
    : QLineEdit(parent), typingLimit_(typingLimit)
{
    // The validator sees the edited text only, so the text before each edit is kept here.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& now) { textBefore_ = now; });
    setValidator(new TypingLimit(this));
    setTextWhole(text);
}

void BoundField::setTextWhole(const QString& text)
{
    writing_ = true;
    setText(text);
    writing_ = false;
}

// A refused edit is undone only when the text before it was accepted, so a written text of any
// length is accepted as it is written.
bool BoundField::allows(const QString& edited) const
{
    return writing_ || edited.size() <= typingLimit_ || onlyDeletes(textBefore_, edited);
}

}  // namespace vornalit
