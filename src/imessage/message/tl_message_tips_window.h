#pragma once

#include "records/tl_notice_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class QPushButton;
class TLLabel;

// The floating bar at the bottom of a message list that tells of a notice
// that arrived while the user reads older ones; a click on it goes down.
class TLMessageTipsWindow : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageTipsWindow(QWidget *parent = nullptr);
    ~TLMessageTipsWindow() override;

    // A one-line summary of a notice, translated; empty for the kinds that
    // have none.
    static QString NoticeSummary(const NoticeInfoStruct &notice);
    // The list's width, to which the summary is fitted.
    void SetListWidth(int width);
    // Shows the summary on one line after two blanks, elided to the list's
    // width less 40 pixels.
    void SetTipNotice(const NoticeInfoStruct &notice);
    void ClearTipText();
    QString TipText() const;

signals:
    void SigClickButton();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPushButton *button_;
    TLLabel *label_;
    int list_width_ = 0;
};
