#pragma once

#include "tl_character_filter.h"
#include "tl_text_length_limit.h"

#include <QSignalBlocker>
#include <QString>
#include <QTextCursor>

// What the byte-limited editors remove from their text, by filter mode:
// 0 symbols, emoji and invisible characters (line breaks stay), 1 line
// breaks only, 2 both; any other mode nothing.
QString WithoutFilteredCharacters(const QString &text, int mode);

// Applies an editor's limit and then its filter to what it holds, each by
// putting the result back once with the editor's signals blocked (so no
// chain of change signals follows) and the cursor at the end. Returns the
// byte length the text had before it was cut.
template <typename Editor, typename Setter>
int FitEditorText(Editor *editor, int maximumBytes, bool filterOn, int filterMode, Setter setText)
{
    const QString text = editor->toPlainText();
    const int bytes = TextLength(text, LengthUnit::Utf8Bytes);
    QString kept = bytes > maximumBytes ? LongestPrefixWithin(text, maximumBytes, LengthUnit::Utf8Bytes) : text;
    if (filterOn)
        kept = WithoutFilteredCharacters(kept, filterMode);
    if (kept != text) {
        const QSignalBlocker quiet(editor);
        const QSignalBlocker quietDocument(editor->document());
        setText(kept);
        editor->moveCursor(QTextCursor::End);
    }
    return bytes;
}
