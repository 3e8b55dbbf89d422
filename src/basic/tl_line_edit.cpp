/*
 * Keeps a one-line input within a length limit and reports whether it holds non-blank text. The
 * limit is applied on cursor moves, not on text changes, because the old and new positions show
 * which part the edit brought. Text changes only report the state. Setting a limit does not
 * shorten the text at once; the next cursor move checks it.
 */
#include "tl_line_edit.h"

#include "tl_text_length_limit.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStringList>

TLLineEdit::TLLineEdit(QWidget *parent) : BasicDpiAwareWidget<QLineEdit>(parent)
{
    QFont scaled = font();
    scaled.setPixelSize(ScaleTruncated(14, dpi_scale_));
    setFont(scaled);
    connect(this, &QLineEdit::cursorPositionChanged, this, &TLLineEdit::onCursorPositionChanged);
    connect(this, &QLineEdit::textChanged, this, &TLLineEdit::onTextChanged);
    setContextMenuPolicy(Qt::NoContextMenu);
}

TLLineEdit::~TLLineEdit() = default;

void TLLineEdit::SetMaxLength(int maximum, bool countInCharacters)
{
    max_length_ = maximum;
    count_in_characters_ = countInCharacters;
}

void TLLineEdit::SetClickable(bool clickable)
{
    clickable_ = clickable;
}

void TLLineEdit::onCursorPositionChanged(int oldPos, int newPos)
{
    const LengthUnit unit = count_in_characters_ ? LengthUnit::Characters : LengthUnit::Utf8Bytes;
    if (TextLength(text(), unit) > max_length_) {
        // Cut once, with the change signals quiet, so nothing runs in a chain.
        const FittedText fitted = FitChangedText(text(), oldPos, newPos, max_length_, unit);
        const QSignalBlocker quiet(this);
        setText(fitted.text);
        setCursorPosition(fitted.cursor);
    }
    // The signal blocker ended with the block above, so this goes out even after a cut and judges
    // the shortened text.
    emit SigTextIsExist(!text().trimmed().isEmpty());
}

void TLLineEdit::onTextChanged(const QString &value)
{
    emit SigTextIsExist(!value.trimmed().isEmpty());
}

void TLLineEdit::mousePressEvent(QMouseEvent *event)
{
    // Returning before the base class keeps a press from moving the cursor or starting a
    // selection.
    if (clickable_) {
        emit SigClicked();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

QString TLLineEdit::GetToolTip(const QString &str)
{
    QString out;
    const auto append = [&out](const QString &part) {
        if (!out.isEmpty())
            out += QLatin1Char(' ');
        out += part;
    };
    const QStringList words = str.split(QLatin1Char(' '));
    for (QString word : words) {
        // A word of 65 characters becomes pieces of 30, 30 and 5; one of exactly 30 stays whole.
        while (word.length() > 30) {
            append(word.left(30));
            word = word.mid(30);
        }
        append(word);
    }
    return out;
}
