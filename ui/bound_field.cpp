#include "ui/bound_field.h"

#include <QValidator>

#include <algorithm>

namespace vornalit {

// Refuses every edit that leaves the text longer than the allowed length.
class BoundField::LengthLimit : public QValidator {
public:
    explicit LengthLimit(QObject* parent) : QValidator(parent) {}

    void setAllowedLength(qsizetype length) { allowedLength_ = length; }

    State validate(QString& input, int& /*position*/) const override
    {
        return input.size() <= allowedLength_ ? Acceptable : Invalid;
    }

private:
    qsizetype allowedLength_ = 0;
};

BoundField::BoundField(int typingLimit, const QString& text, QWidget* parent)
    : QLineEdit(parent), typingLimit_(typingLimit), lengthLimit_(new LengthLimit(this))
{
    setValidator(lengthLimit_);
    setTextWhole(text);
    // After each edit of a person's the allowed length follows the text down to the limit.
    connect(this, &QLineEdit::textEdited, this, &BoundField::allowLengthOf);
}

void BoundField::setTextWhole(const QString& text)
{
    allowLengthOf(text);
    setText(text);
}

void BoundField::allowLengthOf(const QString& text)
{
    lengthLimit_->setAllowedLength(std::max<qsizetype>(typingLimit_, text.size()));
}

}  // namespace vornalit
