#pragma once

#include <QAccessibleWidget>

class QPlainTextEdit;

namespace vornalit {

// What assistive technology sees of a read-only text box: its text to read, its caret and its
// selection, and no way to edit it. Qt's own interface for a text box offers editing to assistive
// technology even when the box is read-only, and so lets it rewrite the task statement.
class ReadOnlyTextAccessibility : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadOnlyTextAccessibility(QPlainTextEdit* box);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QPlainTextEdit* box() const;
};

}  // namespace vornalit
