#pragma once

#include "tl_basic_widget.h"

class QTextEdit;

// "Version Update": the lines of a service notice that is not a client
// update. Closing only hides it; later notices reuse it.
class TLVersionInfo : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLVersionInfo(QWidget *parent = nullptr);
    ~TLVersionInfo() override;

    void onShowInfo(QString text);
    QTextEdit *TextView() const { return m_text; }

private:
    QTextEdit *m_text;
};
