#pragma once

#include "records/tl_checkin_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class BasicButton;
class QCheckBox;
class TLLabel;

// A member of the unreported list in single mode: private chat and
// report-for buttons. The rows of the unreported list are styled by the
// list (CheckinListStyleSheet).
class CheckinUnreportedItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit CheckinUnreportedItem(QWidget *parent = nullptr);

    // name_html: the name, or its highlighted form when a keyword is set.
    void SetMember(const CheckInUnreportedMemberInfo &member, const QString &name_html);
    void SetChatEnabled(bool enabled);
    void SetReportVisible(bool visible);
    const CheckInUnreportedMemberInfo &Member() const { return member_; }
    bool ChatEnabled() const { return chat_enabled_; }
    TLLabel *NameLabel() const { return name_label_; }
    BasicButton *ChatButton() const { return chat_button_; }
    BasicButton *ReportButton() const { return report_button_; }

signals:
    void SigPrivateChat();
    void SigHelpReport();

public slots:
    void onPrivateChat();
    void onHelpReport();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CheckInUnreportedMemberInfo member_;
    bool chat_enabled_ = false;
    TLLabel *name_label_;
    BasicButton *chat_button_;
    BasicButton *report_button_;
};

// A member of the unreported list in multi-select mode.
class CheckinUnreportedMutliItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit CheckinUnreportedMutliItem(QWidget *parent = nullptr);

    void SetMember(const CheckInUnreportedMemberInfo &member, const QString &name_html);
    const CheckInUnreportedMemberInfo &Member() const { return member_; }
    QCheckBox *CheckBox() const { return check_box_; }
    TLLabel *NameLabel() const { return name_label_; }

signals:
    void SigCheckedStatus(bool checked);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CheckInUnreportedMemberInfo member_;
    QCheckBox *check_box_;
    TLLabel *name_label_;
};
