#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QTextEdit>

// A rich-text editor kept within a number of UTF-8 bytes; with the filter on
// its text stays on one line and free of symbols and emoji.
class TLTextEdit : public BasicDpiAwareWidget<QTextEdit>
{
    Q_OBJECT

public:
    explicit TLTextEdit(QWidget *parent = nullptr);
    ~TLTextEdit() override;

    void SetMaxLength(int bytes);
    void SetFilterEnabled(bool on);

private slots:
    void onTextChanged();

private:
    int maximum_ = 0;
    bool filter_on_ = false;
};
