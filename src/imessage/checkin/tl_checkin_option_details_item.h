#pragma once

#include "records/tl_checkin_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class BasicButton;
class TLTextHighlyAdaptive;

// One member of an option's list: name, who reported for him, comment and
// time, with the private-chat and report-for buttons.
class CheckinOptionDetailsItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit CheckinOptionDetailsItem(QWidget *parent = nullptr);

    void SetMemberInfo(const CheckInOptionMemberInfo &member);
    const CheckInOptionMemberInfo &Member() const { return member_; }
    QString Html() const { return html_; }
    BasicButton *ChatButton() const { return chat_button_; }
    BasicButton *ReportButton() const { return report_button_; }

    // The row's markup for a member; every server text escaped.
    static QString MemberHtml(const CheckInOptionMemberInfo &member, double scale);

signals:
    void SigPrivateChat();
    void SigHelpReport();

public slots:
    void onPrivateChatFlag();
    void onHelpReport();
    QString GetSendTimer(qlonglong msecs);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    CheckInOptionMemberInfo member_;
    QString html_;
    TLTextHighlyAdaptive *text_;
    BasicButton *chat_button_;
    BasicButton *report_button_;
};
