#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLineEdit>

// A line edit with a length limit in characters or UTF-8 bytes that tells
// whether it holds non-blank text; in clickable mode a press is reported
// instead of starting an edit.
class TLLineEdit : public BasicDpiAwareWidget<QLineEdit>
{
    Q_OBJECT

public:
    explicit TLLineEdit(QWidget *parent = nullptr);
    ~TLLineEdit() override;

    // Owners set the limit right after construction: 0 admits no text.
    void SetMaxLength(int maximum, bool countInCharacters);
    void SetClickable(bool clickable);

signals:
    void SigTextIsExist(bool exists);
    void SigClicked();

public slots:
    void onCursorPositionChanged(int oldPos, int newPos);
    void onTextChanged(const QString &text);
    void mousePressEvent(QMouseEvent *event) override;
    // No word of the result is longer than 30 characters.
    QString GetToolTip(const QString &str);

private:
    int max_length_ = 0;
    bool clickable_ = false;
    bool count_in_characters_ = false;
};
