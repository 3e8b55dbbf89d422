#include "tl_line_edit_ex.h"

#include "tl_character_filter.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace {

// Where the text after an edit differs from the text before it: the part the
// edit brought, whole characters.
std::pair<int, int> ChangedRange(const QString &before, const QString &after)
{
    const int shorter = std::min(before.length(), after.length());
    int from = 0;
    while (from < shorter && before.at(from) == after.at(from))
        ++from;
    int same = 0;
    while (same < shorter - from && before.at(before.length() - 1 - same) == after.at(after.length() - 1 - same))
        ++same;
    int to = after.length() - same;
    if (from > 0 && from < after.length() && after.at(from).isLowSurrogate())
        --from;
    if (to > from && to < after.length() && after.at(to).isLowSurrogate())
        ++to;
    return {from, to};
}

} // namespace

QLineEditEx::QLineEditEx(QWidget *companion, QWidget *parent)
    : BasicDpiAwareWidget<QLineEdit>(parent), companion_widget_(companion)
{
    connect(this, &QLineEdit::cursorPositionChanged, this, &QLineEditEx::onCursorPositionChanged);
    // setText clears the modified flag: a text the program sets is the one
    // the user's next edit starts from. An edit that leaves the cursor where
    // it was (Delete, a paste over a selection as long as it) has no cursor
    // signal after it: it is taken here.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!isModified()) {
            shown_ = text;
            return;
        }
        if (cursorPosition() != cursor_)
            return;
        const auto [from, to] = ChangedRange(shown_, text);
        TakeUserEdit(from, to);
        cursor_ = cursorPosition();
    });
}

QLineEditEx::~QLineEditEx() = default;

void QLineEditEx::SetMaximumLength(int limit, LengthUnit unit)
{
    maximum_length_ = limit;
    length_unit_ = unit;
}

void QLineEditEx::SetEmojiFilterEnabled(bool enabled)
{
    emoji_filter_enabled_ = enabled;
}

void QLineEditEx::SetReadOnlyLook(bool readOnly)
{
    setReadOnly(readOnly);
    if (readOnly) {
        setStyleSheet(QStringLiteral("color: rgb(84, 84, 84); background-color: white; border: none;"));
        setCursorPosition(0);
    } else {
        setStyleSheet(QStringLiteral(
            "color: rgb(84, 84, 84); background-color: rgb(245, 245, 245);border: 1px; border-color: rgb(219, 219, "
            "219); border-radius: 6px; border-style: inset;padding-left:10px; padding-right:10px;"));
    }
}

void QLineEditEx::SetTextFromStart(const QString &value)
{
    setText(value);
    setCursorPosition(0);
}

bool QLineEditEx::isEmojiCharacter(QChar codePoint)
{
    return codePoint == QLatin1Char('\n') || IsFilteredSymbol(codePoint);
}

void QLineEditEx::onCursorPositionChanged(int oldPos, int newPos)
{
    // Where the cursor ends, cuts and filters included (they move it quietly).
    const auto remember = qScopeGuard([this] { cursor_ = cursorPosition(); });
    TakeUserEdit(oldPos, newPos);
}

void QLineEditEx::TakeUserEdit(int oldPos, int newPos)
{
    if (maximum_length_ <= 0)
        return;
    // Only an edit of the user's is limited and filtered. Undo and redo lead
    // to texts the field held already: a stored text over the limit gets
    // back what the user took out of it.
    if (!isModified() || text() == shown_)
        return;
    if (!stepping_back_) {
        FitEdit(oldPos, newPos);
        if (emoji_filter_enabled_)
            RemoveEmoji(oldPos, newPos);
    }
    shown_ = text();
}

void QLineEditEx::FitEdit(int oldPos, int newPos)
{
    const QString current = text();
    const int length = TextLength(current, length_unit_);
    if (length <= maximum_length_ || length <= TextLength(shown_, length_unit_))
        return;
    FittedText fitted = FitChangedText(current, oldPos, newPos, maximum_length_, length_unit_);
    // A stored text already at or over the limit keeps every character of
    // its own; only what was just inserted is taken out.
    const QString rest = current.left(oldPos) + current.mid(newPos);
    if (oldPos >= 0 && newPos > oldPos && TextLength(rest, length_unit_) >= maximum_length_)
        fitted = {rest, oldPos};
    // Cut once, with the change signals quiet, so nothing runs in a chain.
    const QSignalBlocker quiet(this);
    setText(fitted.text);
    setCursorPosition(fitted.cursor);
}

void QLineEditEx::onSigTextChanged(int x, int y)
{
    RemoveEmoji(x, y);
}

void QLineEditEx::RemoveEmoji(int oldPos, int newPos)
{
    QString kept;
    const QString current = text();
    for (const QChar c : current) {
        if (!isEmojiCharacter(c))
            kept.append(c);
    }
    if (kept.length() == current.length())
        return;
    {
        const QSignalBlocker quiet(this);
        setText(kept);
        setCursorPosition(0);
    }
    emit SigCursorPositionChanged(oldPos, newPos);
}

void QLineEditEx::focusOutEvent(QFocusEvent *)
{
    if (isReadOnly()) {
        setSelection(0, 0);
        return;
    }
    if (QApplication::widgetAt(QCursor::pos()) != companion_widget_)
        emit returnPressed();
}

void QLineEditEx::keyPressEvent(QKeyEvent *event)
{
    const bool stepping = event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo);
    const QScopedValueRollback<bool> rollback(stepping_back_, stepping);
    BasicDpiAwareWidget<QLineEdit>::keyPressEvent(event);
}
