/*
 * Declares the widget that keeps one group's reports in three lists behind tabs and hands a picked
 * report to its listeners through signals. The lists and the type chooser start as null pointers,
 * so code that touches them has to allow for one that has not been built. Answers and updates
 * arrive in the callback slots as structs passed by value. The group and the unread counters are
 * plain public members, which code outside the class can change as well.
 */
#pragma once

#include "decoders/tl_account_invitation_service_events.h"
#include "decoders/tl_fast_alert_resource_events.h"
#include "decoders/tl_group_state_decoders.h"
#include "decoders/tl_notice_group_edit_events.h"
#include "decoders/tl_read_state_events.h"
#include "decoders/tl_request_replies.h"
#include "decoders/tl_tip_events.h"
#include "decoders/tl_tip_vip_emergency_decoders.h"
#include "records/tl_tip_records.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_tip_view_records.h"

#include <QList>
#include <QWidget>

class BasicButton;
class QLabel;
class QMovie;
class QVBoxLayout;
class TLMessageReportItem;
class TLMessageTipCreateTypeList;
class TLMessageTipTypeCloseList;
class TLMessageTipTypeList;

// The first page of a group's Report tab: the New, Open and Closed tabs of
// its reports, Create and Delete. A member without a role sees only the
// report type chooser.
class TLMessageTipListFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageTipListFrame(QWidget *parent);
    ~TLMessageTipListFrame() override;

    void onInitializationUnread();
    void initNewTipList();
    void onInitializationpurview();
    void onInitialization();
    void onClearNewUnread(qint64 tip_id);
    void onClearOpenUnread(qint64 tip_id);
    void NewCreatReportType(const FastAlertReportTypeInfoStructOut &type);

    // GroupId() derives the signed id from this struct on each call, so replacing the struct
    // changes the group the frame stands for, with no cached id to update.
    MessageGroupStateInfoStruct group;
    QList<GroupOpenTipList> open_tips;
    // The tab, button and indicator pointers have no initial value here, so the constructor has to
    // set them before anything reads them.
    TLMessageReportItem *new_tab;
    TLMessageReportItem *open_tab;
    TLMessageReportItem *closed_tab;
    BasicButton *create_button;
    BasicButton *delete_button;
    QWidget *tab_bar;
    QWidget *deleting_indicator;
    // New and Open share one list type while Closed has its own, which is why FillList and
    // NewTypeList cannot take the closed list.
    TLMessageTipTypeList *new_list = nullptr;
    TLMessageTipTypeList *open_list = nullptr;
    TLMessageTipTypeCloseList *closed_list = nullptr;
    TLMessageTipCreateTypeList *chooser = nullptr;
    QList<qint64> pending_requests;
    int new_unread = 0;
    int open_unread = 0;

signals:
    void SigTipTypeCreate(TipTypeCreateStruct tag);
    void SigNewTipTypeView(ChatTipEventViewStruct tag);
    void SigOpenTipTypeView(ChatTipEventViewStruct tag);
    void SigCloseTipTypeView(ChatTipEventViewStruct tag);
    void SigTipIsRead(qulonglong group_id);

public slots:
    void onSigCallbackTipUpdateInfo(CallbackTipUpdateInfoStructOut info);
    void onCallbackNoticeGroupReportMessageReadInfo(BllNoticeGroupReportMessageReadInfoStructOut tag);
    void onBllCallbackTipReadFlagUpdate(BllCallbackTipReadFlagUpdateStructOut tag);
    void onTipOrBullyIsClear(uchar state);
    void onNewTipList();
    void onShowNewTip();
    void onNewSigTipIsRead(qulonglong group_id, int number);
    void onOpenTipList();
    void onShowOpenTip();
    void onOpenSigTipIsRead(qulonglong group_id, int number);
    void onCloseTipList();
    void onShowCloseTip();
    void onSigCallbackCloseTipListRes(CallbackCloseTipListResStructOut res);
    void onSigCallbackNoticeGroupModifyInfo(CallbackNoticeGroupModifyInfoStructOut tag);
    void onSigTipDeleteNumber(int number);
    void onDeleteTip();
    void onSigCallbackTipDeleteRes(tagCallbackCommonRes res);
    void onCreateTipList();
    void onSigCallbackTipTemplateFileUpdate(TipEntryFileUpdateStructOut info);
    void onUpdataTipList();
    void onShowTabsBar();

private:
    // SigTipIsRead and the two read slots carry the unsigned form of the id, so a comparison with
    // this signed one needs a cast.
    qint64 GroupId() const { return static_cast<qint64>(group.group_id); }
    void ReloadOpenTips();
    void FillList(TLMessageTipTypeList *list, int state);
    void CreateChooser();
    void CloseChooser();
    void CheckTab(TLMessageReportItem *tab);
    void RequestClosedList();
    void EndDeleting();
    // The member pointers let one builder serve both lists: the caller passes the signal for a
    // picked line, such as SigNewTipTypeView, and the slot with the matching read signature, such
    // as onNewSigTipIsRead.
    TLMessageTipTypeList *NewTypeList(void (TLMessageTipListFrame::*signal)(ChatTipEventViewStruct),
                                      void (TLMessageTipListFrame::*readSlot)(qulonglong, int));

    QVBoxLayout *content_layout_;
    QMovie *spinner_;
};
