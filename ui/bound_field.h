#pragma once

#include <QLineEdit>

#include <optional>

namespace vornalit {

// A one-line field for a bound. What a person types, pastes or drops, and what assistive
// technology sets, may not make its text longer than the typing limit, whatever the field held
// before; a text that the program sets with setTextWhole stays whole however long it is
// (QLineEdit::setMaxLength would cut it), and a person may still shorten it. A pasted or dropped
// text loses its line breaks and surrounding blanks first, as a spreadsheet's cell copies as
// "123\n"; the field never holds a line break, nor an invisible format character (a direction
// mark from the context menu), which would make "50" read as 0.
class BoundField : public QLineEdit {
    Q_OBJECT

public:
    BoundField(int typingLimit, const QString& text, QWidget* parent);

    void setTextWhole(const QString& text);

    // Whether a person is editing the field: it has the focus and its text changed since it took
    // it. Enter, and the focus leaving it (the window's too), end the editing.
    bool beingEdited() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class TypingLimit;

    // The edited text as the field takes it, or nothing when the edit is refused.
    std::optional<QString> accepted(const QString& edited) const;
    void textHasChanged(const QString& now);

    qsizetype typingLimit_;
    QString textBefore_;
    bool writing_ = false;
    bool changedSinceFocus_ = false;
};

}  // namespace vornalit
