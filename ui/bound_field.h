#pragma once

#include <QLineEdit>

namespace vornalit {

// A one-line field for a bound. What a person types or pastes may not make its text longer
// than the typing limit, whatever the field held before; a text that the program sets with
// setTextWhole stays whole however long it is (QLineEdit::setMaxLength would cut it), and a
// person may still shorten it.
class BoundField : public QLineEdit {
    Q_OBJECT

public:
    BoundField(int typingLimit, const QString& text, QWidget* parent);

    void setTextWhole(const QString& text);

private:
    class TypingLimit;

    bool allows(const QString& edited) const;

    qsizetype typingLimit_;
    QString textBefore_;
    bool writing_ = false;
};

}  // namespace vornalit
