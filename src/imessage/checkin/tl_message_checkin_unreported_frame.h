#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_basic_row_blocks.h"
#include "tl_unreported_mutli_info.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QTimer>
#include <QVector>
#include <QWidget>

class BasicButton;
class CheckinUnreportedItem;
class CheckinUnreportedMutliItem;
class QCheckBox;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class TLLabel;
class TLSubscribeSearchingUI;

// The Unreported tab: the members who have not answered, searched and paged
// on the server; single mode offers chat and report-for per member, the
// multi-select mode picks several for one report on their behalf.
class TLMessageCheckinUnreportedFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageCheckinUnreportedFrame(QWidget *parent = nullptr);
    ~TLMessageCheckinUnreportedFrame() override;

    void SetUserId(qint64 user_id) { user_id_ = user_id; }
    void SetListType(int list_mode);
    void LoadMembers(qint64 group_id, qint64 check_in_id);
    // Reloads in the mode it is in, as the mode buttons do.
    void Reload();

    int SelectionMode() const { return selection_mode_; }
    QList<CheckinUnreportedItem *> SingleRows() const { return single_rows_; }
    // A row not yet made (far from the view) is made when asked for.
    BasicRowList<CheckinUnreportedMutliItem> MultiRows() const
    {
        return BasicRowList<CheckinUnreportedMutliItem>(multi_rows_box_);
    }
    int SelectedCount() const { return selection_.size(); }
    TLLabel *ShowMoreLink() const { return show_more_; }
    TLLabel *SwitchMultiLink() const { return switch_multi_; }
    TLLabel *BackSingleLink() const { return back_single_; }
    BasicButton *ReportButton() const { return report_button_; }
    QCheckBox *SelectAllBox() const { return select_all_; }
    QLabel *CountLabel() const { return count_label_; }
    TLSubscribeSearchingUI *SearchBox() const { return search_; }
    QScrollArea *SingleList() const { return single_scroll_; }
    QWidget *MultiRowList() const { return multi_rows_box_; }

signals:
    void SigPrivateChat(qlonglong user_id, QString name);
    void SigHelpReport(int origin, qlonglong checkin_id, qlonglong user_id, QString user_name, int user_type);
    void SigMutliHelpReport(UnreportedMutliInfoStruct tag);

public slots:
    void onSwitchMultiClicked();
    void onBackSingleModeClicked();
    void onVerticalValueChanged(int value);
    void onMultiVerticalValueChanged(int value);
    void onSearchingInfo(QString str);
    void onShowMore();
    void onCheckInOptionSelectedMemberListReq();
    void onCallbackCheckInUnreportedMemberSearchRes(CallbackCheckInUnreportedMemberSearchResStructOut tag);
    void onCheckInReportInfo(CallbackCheckInReportInfoStructOut tag);
    void onPrivateChat();
    void onHelpReport();
    void onReportClicked();
    void onUpdateShowMore();
    void onUpdataCheckedAll(bool checked);
    void onIsCheckedAll();
    void onCheckedAllBox(bool checked);
    void onShowUnreportedMutli();

private:
    enum SearchKind { SingleSearch = 0, MultiSearch = 1 };

    void ShowSingleMode();
    void ClearSingleRows();
    void ResetMulti();
    void onMultiCheckInOptionSelectedMemberListReq();
    void onMultiCheckInOptionSelectedMemberListStr(const QString &keyword);
    quint64 SendSearch(int page_start, int page_size, const QString &keyword);
    void AddMemberItem(const CheckInUnreportedMemberInfo &member);
    void AddMultiMemberItem(const CheckInUnreportedMemberInfo &member);
    QWidget *MakeMultiRow(int index, QWidget *parent);
    // The name to show and whether the member matches the keyword.
    bool NameHtml(const QString &name, QString *html) const;
    static CheckInReportMemberInfo Entry(const CheckInUnreportedMemberInfo &member);

    qint64 group_id_ = 0;
    qint64 check_in_id_ = 0;
    qint64 user_id_ = 0;
    int list_mode_ = 0;
    bool chat_allowed_ = false;
    int selection_mode_ = 0;
    QString keyword_;
    qint64 total_ = 0;
    QHash<quint64, int> pending_; // sequence id -> search kind
    QHash<qint64, CheckinUnreportedItem *> single_hash_;
    QList<CheckinUnreportedItem *> single_rows_;
    // The multi-select list in its order; its rows are made as the view
    // comes near them, checked as the selection says.
    struct MultiMember
    {
        CheckInUnreportedMemberInfo info;
        QString name_html;
    };
    QVector<MultiMember> multi_members_;
    QSet<qint64> multi_ids_;
    QHash<qint64, CheckinUnreportedMutliItem *> multi_made_;
    QHash<qint64, CheckInReportMemberInfo> selection_;
    QList<CheckInUnreportedMemberInfo> waiting_;
    QTimer fill_timer_;

    TLSubscribeSearchingUI *search_;
    QWidget *mode_bar_;
    QWidget *mode_line_;
    BasicButton *back_arrow_;
    TLLabel *back_single_;
    BasicButton *report_button_;
    TLLabel *switch_multi_;
    QScrollArea *single_scroll_;
    QVBoxLayout *single_column_;
    QWidget *single_line_;
    QLabel *single_spinner_;
    TLLabel *show_more_;
    QScrollArea *multi_scroll_;
    QWidget *select_all_row_;
    QCheckBox *select_all_;
    QLabel *count_label_;
    BasicRowBlocks *multi_rows_box_;
    QWidget *multi_line_;
    QLabel *multi_spinner_;
};
