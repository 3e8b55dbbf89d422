#pragma once

#include "tl_basic_widget.h"

class TLTextEdit;
class TLTextHighlyAdaptive;

// "Release Alert": the confirmation of a release with its information text.
// It shows itself when built and deletes itself when closed.
class OrgReleaseComment : public BasicWidget
{
    Q_OBJECT

public:
    OrgReleaseComment(const QString &text, QWidget *parent);
    ~OrgReleaseComment() override;

    TLTextEdit *Input() const { return input; }
    TLTextHighlyAdaptive *TextView() const { return textView; }

signals:
    // The release information, trimmed (possibly empty).
    void SigChooseOk(QString str);

public slots:
    void onSigOK();
    void onSigCancel();

private:
    TLTextHighlyAdaptive *textView;
    TLTextEdit *input;
};
