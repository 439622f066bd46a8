#pragma once

#include <QLineEdit>

#include <optional>

namespace vornalit {

// A one-line field for a bound. What a person types, pastes or drops, and what assistive
// technology sets, may not make its text longer than the typing limit, whatever the field held
// before; a text that the program sets with setTextWhole stays whole however long it is
// (QLineEdit::setMaxLength would cut it), and a person may still shorten it. What an edit puts in
// is cleaned first, as cleanedInsert says.
class BoundField : public QLineEdit {
    Q_OBJECT

public:
    BoundField(int typingLimit, const QString& text, QWidget* parent);

    void setTextWhole(const QString& text);

signals:
    // A person (or assistive technology) changed the text.
    void edited(const QString& text);
    // The focus came or went (the window's too), or Enter was pressed.
    void editingEnded();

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
};

}  // namespace vornalit
