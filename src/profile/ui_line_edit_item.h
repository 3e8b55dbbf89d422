#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QWidget>

class TLByteLimitGuard;
class UILineEdit;

// One row of the contact profile: a caption and its field.
class UILineEditItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit UILineEditItem(QWidget *parent = nullptr);
    ~UILineEditItem() override;

    void SetCaption(const QString &text, int width);
    // The field's maximum length and its byte limit, set together.
    void SetLimits(int maxCharacters, int bytes);
    // Shows a stored value whole (elided to 260 px when asked); a value longer
    // than the maximum raises the maximum to it.
    void SetText(const QString &text, bool elide);
    QString GetText() const;
    UILineEdit *LineEdit() const { return line_edit_; }
    QLabel *Caption() const { return caption_; }

signals:
    void textChanged(QString text);
    void textEdited(QString text);

private:
    QLabel *caption_;
    UILineEdit *line_edit_;
    TLByteLimitGuard *byte_limit_;
};
