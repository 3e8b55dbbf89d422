#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QWidget>

class TLBasicMoive;
class TLLabel;

// The placeholder a view shows while its data is coming: a spinner, and
// after a failure a view that lets the user ask for a retry. Style 0 is one
// line ("Loading failed. Click Reload to refresh."), styles 1 and 2 a panel
// with a retry picture (120 or 100 px), a message and a "Retry" button. A
// retry is only announced while the client is online.
class TLDataLoading : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    // layoutKind 0 centres the style-0 row, 1 aligns it left, others lay
    // nothing out.
    TLDataLoading(int style, int layoutKind, int spinnerWidth, int spinnerHeight, QWidget *parent,
                  bool fixedSpinnerSize);
    ~TLDataLoading() override;

    void SetSpinnerPlaying(bool playing);
    void ShowLoadFailed(bool failed);
    void SetFailedText(const QString &text);
    void SetFailedTextHeight(int height);
    void SetFailedTextWordWrap(bool wrap);
    void SetFailedLinkText(const QString &text);
    // Callers name a loading text; the panel shows none.
    void SetLoadingText(const QString &text);

    TLBasicMoive *Spinner() const { return spinner_; }
    TLLabel *FailureLine() const { return failure_line_; }
    QWidget *FailurePanel() const { return failure_panel_; }

signals:
    void SigRetryLoading();

public slots:
    void onRetryLoading();

private:
    void BuildFailureLine(int layoutKind);
    void BuildFailurePanel();

    TLBasicMoive *spinner_;
    BasicDpiAwareWidget<QLabel> *status_label_;
    TLLabel *failure_line_ = nullptr;
    BasicDpiAwareWidget<QLabel> *failure_message_ = nullptr;
    BasicDpiAwareWidget<QWidget> *failure_panel_ = nullptr;
    int style_;
    QFont label_font_;
};
