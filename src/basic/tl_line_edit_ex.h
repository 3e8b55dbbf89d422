#pragma once

#include "tl_basic_dpi_aware_widget.h"
#include "tl_text_length_limit.h"

#include <QLineEdit>

// A one-line input for names that the service stores with a length limit:
// what the user types over the limit is cut, emoji and control characters
// the user types are removed, and losing the focus commits the edit unless
// the focus went to the companion widget (the edit button beside it). A text
// the program sets, such as a stored name, is shown as it is.
class QLineEditEx : public BasicDpiAwareWidget<QLineEdit>
{
    Q_OBJECT

public:
    QLineEditEx(QWidget *companion, QWidget *parent);
    ~QLineEditEx() override;

    // 0 or less: no limit and no filter.
    void SetMaximumLength(int limit, LengthUnit unit);
    void SetEmojiFilterEnabled(bool enabled);
    void SetReadOnlyLook(bool readOnly);
    void SetTextFromStart(const QString &text);

signals:
    void SigTextChanged(bool changed);
    void SigCursorPositionChanged(int oldPos, int newPos);

public slots:
    void onCursorPositionChanged(int oldPos, int newPos);
    void onSigTextChanged(int x, int y);
    bool isEmojiCharacter(QChar codePoint);

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The user's edit that brought the text between the two positions.
    void TakeUserEdit(int oldPos, int newPos);
    void RemoveEmoji(int oldPos, int newPos);
    // The user's edit over the limit, cut once.
    void FitEdit(int oldPos, int newPos);

    QWidget *companion_widget_;
    int maximum_length_ = 0;
    LengthUnit length_unit_ = LengthUnit::Utf8Bytes;
    bool emoji_filter_enabled_ = false;
    QString shown_; // the text before the user's next edit
    int cursor_ = 0; // where the cursor was at its last move
    bool stepping_back_ = false; // an undo or redo is under way
};
