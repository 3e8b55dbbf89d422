#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QTextEdit>

// The plain multi-line input of comments, with a limit in UTF-8 bytes.
class TLTextEdit : public BasicDpiAwareWidget<QTextEdit>
{
    Q_OBJECT

public:
    explicit TLTextEdit(QWidget *parent = nullptr);
    ~TLTextEdit() override;

    // A longer text is cut once to its longest prefix within the limit, and
    // the cursor goes to its end; 0 is no limit.
    void SetMaxLength(int bytes);

private:
    void onTextChanged();

    int max_bytes_ = 0;
};
