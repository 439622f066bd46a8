/*
 * Presents a plain text box to assistive technology as text that can be read, selected and
 * navigated but not changed. Nothing is cached: each query reads the box's current text or cursor.
 * Changes to caret and selection go through a copy of the box's cursor, which takes effect only
 * when handed back with setTextCursor. Offsets count UTF-16 units of the plain text, and screen
 * positions are converted through the viewport, which is where the text is drawn.
 */
#include "ui/read_only_text_accessibility.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

namespace vornalit {

ReadOnlyTextAccessibility::ReadOnlyTextAccessibility(QPlainTextEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

QPlainTextEdit* ReadOnlyTextAccessibility::box() const
{
    return static_cast<QPlainTextEdit*>(widget());
}

void* ReadOnlyTextAccessibility::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        // The cast comes before the conversion to void*, because with two base classes the text
        // interface's address differs from that of the object.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ReadOnlyTextAccessibility::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString ReadOnlyTextAccessibility::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Value ? box()->toPlainText() : QAccessibleWidget::text(kind);
}

void ReadOnlyTextAccessibility::setText(QAccessible::Text kind, const QString& text)
{
    // A new value is dropped here, which keeps the text unchanged; names and descriptions still
    // reach the base class.
    if (kind != QAccessible::Value) {
        QAccessibleWidget::setText(kind, text);
    }
}

void ReadOnlyTextAccessibility::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const QTextCursor cursor = box()->textCursor();
    // There is at most one selection, index 0; any other index, or no selection, reports the empty
    // range 0 to 0.
    const bool selected = selectionIndex == 0 && cursor.hasSelection();
    *startOffset = selected ? cursor.selectionStart() : 0;
    *endOffset = selected ? cursor.selectionEnd() : 0;
}

int ReadOnlyTextAccessibility::selectionCount() const
{
    return box()->textCursor().hasSelection() ? 1 : 0;
}

void ReadOnlyTextAccessibility::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void ReadOnlyTextAccessibility::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        QTextCursor cursor = box()->textCursor();
        cursor.clearSelection();
        box()->setTextCursor(cursor);
    }
}

void ReadOnlyTextAccessibility::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0) {
        return;
    }
    const int last = characterCount();
    QTextCursor cursor = box()->textCursor();
    // The first position sets the anchor and the second drags the caret. Clamping keeps both
    // within the text: in ten characters, 4 to 50 selects 4 to 10.
    cursor.setPosition(std::clamp(startOffset, 0, last));
    cursor.setPosition(std::clamp(endOffset, 0, last), QTextCursor::KeepAnchor);
    box()->setTextCursor(cursor);
}

int ReadOnlyTextAccessibility::cursorPosition() const
{
    return box()->textCursor().position();
}

void ReadOnlyTextAccessibility::setCursorPosition(int position)
{
    QTextCursor cursor = box()->textCursor();
    // Moving without KeepAnchor also drops any selection. The position after the last character is
    // valid.
    cursor.setPosition(std::clamp(position, 0, characterCount()));
    box()->setTextCursor(cursor);
}

QString ReadOnlyTextAccessibility::text(int startOffset, int endOffset) const
{
    // The second argument of mid is a length, so offsets 3 and 7 give the four characters 3 to 6.
    return box()->toPlainText().mid(startOffset, endOffset - startOffset);
}

int ReadOnlyTextAccessibility::characterCount() const
{
    return static_cast<int>(box()->toPlainText().size());
}

QRect ReadOnlyTextAccessibility::characterRect(int offset) const
{
    const QString shown = box()->toPlainText();
    if (offset < 0 || offset >= shown.size()) {
        return {};
    }
    // A separate cursor measures the place, so the reader's caret stays put.
    QTextCursor cursor(box()->document());
    cursor.setPosition(offset);
    QRect area = box()->cursorRect(cursor);
    // cursorRect is only as wide as the caret, so the character's own advance replaces its width.
    area.setWidth(QFontMetrics(box()->font()).horizontalAdvance(shown.at(offset)));
    return area.translated(box()->viewport()->mapToGlobal(QPoint()));
}

int ReadOnlyTextAccessibility::offsetAtPoint(const QPoint& point) const
{
    const QPoint inside = box()->viewport()->mapFromGlobal(point);
    if (!box()->viewport()->rect().contains(inside)) {
        // Without this check, cursorForPosition would give the nearest character even for a point
        // outside the box.
        return -1;
    }
    return box()->cursorForPosition(inside).position();
}

// The caret goes to the substring's start, which brings it into view.
void ReadOnlyTextAccessibility::scrollToSubstring(int startIndex, int /*endIndex*/)
{
    setCursorPosition(startIndex);
    box()->ensureCursorVisible();
}

QString ReadOnlyTextAccessibility::attributes(int offset, int* startOffset, int* endOffset) const
{
    // One run of text without attributes of its own.
    static_cast<void>(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

}  // namespace vornalit
