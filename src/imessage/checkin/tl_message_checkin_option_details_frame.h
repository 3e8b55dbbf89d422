/*
 * Declares a Qt page that is configured first and loaded afterwards. The setters store the viewer,
 * the group, the ended flag, the option title and the paged request, and ReloadMemberList takes no
 * arguments, so whatever it needs has to be stored by then. Answers and report events arrive
 * through the public slots, and user actions leave through the three signals.
 */
#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHash>
#include <QList>
#include <QWidget>

class CheckinOptionDetailsItem;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class TLLabel;

// "Option Details": the members who chose one option of a check-in, paged,
// kept current from the report events.
class TLMessageCheckinOptionDetailsFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageCheckinOptionDetailsFrame(QWidget *parent = nullptr);
    ~TLMessageCheckinOptionDetailsFrame() override;

    // This setter and the next two only store their value; they neither rebuild nor refresh rows
    // that already exist.
    void SetUserId(qint64 user_id) { user_id_ = user_id; }
    void SetGroupInfo(const MessageGroupStateInfoStruct &info) { group_info_ = info; }
    void SetCheckinEnded(int ended) { ended_ = ended; }
    // All five arguments have the same type, so swapped ids or page values still compile; keep the
    // order group, check-in, option, start, size.
    void SetOptionRequest(qint64 group_id, qint64 check_in_id, qint64 option_id, qint64 page_start, qint64 page_size);
    void SetOptionTitle(const QString &option);
    void ReloadMemberList();
    void RefreshMemberRows();

    // Returns a copy of the list, but the pointers in it are the live row widgets.
    QList<CheckinOptionDetailsItem *> Rows() const { return rows_; }
    TLLabel *ShowMoreLink() const { return show_more_; }
    QLabel *TotalLabel() const { return total_label_; }
    QLabel *TitleLabel() const { return title_label_; }
    QScrollArea *ScrollArea() const { return scroll_; }

signals:
    void SigPrivateChat(qlonglong user_id, QString name);
    void SigHelpReport(int type, qlonglong checkin_id, qlonglong user_id, QString user_name, int user_type);
    void SigBackToReportList();

public slots:
    void onCheckInOptionSelectedMemberListReq();
    void onPrivateChat();
    void onHelpReport();
    void onBackToReportList();
    void onCheckInOptionSelectedMemberListRes(CallbackCheckInOptionSelectedMemberListResStructOut tag);
    void onCheckInReportInfo(CallbackCheckInReportInfoStructOut tag);
    void onVerticalValueChanged(int value);
    void onShowMore();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void ClearMemberRows(bool clear_title);
    void AddOrUpdateMemberRow(const CheckInOptionMemberInfo &member);
    void RemoveMemberRow(qint64 member_id);
    void SetTotal(qint64 total);
    void SetMoreLoading(bool loading);
    void UpdateTitle();
    bool ChatAllowed(const CheckInOptionMemberInfo &member) const;
    CheckinOptionDetailsItem *SendingRow() const;

    MessageGroupStateInfoStruct group_info_;
    qint64 user_id_ = 0;
    int ended_ = 0;
    BllCheckInOptionSelectedMemberListReqStructIn request_;
    QString option_text_;
    qint64 total_ = 0;
    // Finds a row by its qint64 key. QHash keeps no order, so a sequence of rows can only come
    // from rows_.
    QHash<qint64, CheckinOptionDetailsItem *> row_hash_;
    QList<CheckinOptionDetailsItem *> rows_;
    QList<quint64> pending_;

    // These widget pointers have no default value here, unlike the fields above, so the
    // constructor has to set each of them.
    QLabel *total_label_;
    QLabel *title_label_;
    QScrollArea *scroll_;
    QVBoxLayout *row_column_;
    QLabel *spinner_;
    TLLabel *show_more_;
};
