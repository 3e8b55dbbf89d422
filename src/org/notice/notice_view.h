#pragma once

#include "decoders/tl_org_events.h"
#include "decoders/tl_org_notice_group_events.h"
#include "org_notice_item_info.h"
#include "records/tl_directory_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QWidget>

#include <functional>

class OrgNoticeItem;
class UINoticeView;

// How the page asks the user for a file to send; tests put an answer here.
using NoticeFileChooser = std::function<QString()>;
void SetNoticeFileChooser(NoticeFileChooser chooser);

// The conversation page of one notice group: its notices in time order
// with paged history, incoming notices, the compose area and every send
// path, and the group menu (members, edit, delete, clear).
class NoticeView : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit NoticeView(QWidget *parent = nullptr);
    ~NoticeView() override;

    void SetGroupInfo(const OrgGroupInfo &group);
    void loadGroup();

    UINoticeView *Ui() const { return ui; }
    const OrgGroupInfo &Group() const { return orgGroup; }
    int HistoryCount() const { return historyCount; }
    OrgNoticeItem *ItemOf(qint64 sql_id) const { return itemsById.value(sql_id); }
    // The rows in the order they are shown.
    QList<OrgNoticeItem *> Rows() const;
    int SpacerCount() const;
    QString MediaFolder() const { return mediaFolder; }
    QString ThumbFolder() const { return thumbFolder; }
    // " Video service is running. ..." and the like by the media state; the state.
    int testMediaDevice();

signals:
    void deleteOrgGroup(qint64 group_id);
    void clearAllNoticeRecord(qint64 group_id);

public slots:
    void onAudioRecordSend(QString path, int seconds);
    void onAudioRecordFailure(int code);
    void onAudioCanceRecord();
    void onMenuBtnClicked();
    void onMsgTextChanged();
    void onSendBtnClicked();
    void onRecAudioNotice();
    void onRecVideoNotice();
    void onSendPicFile();
    void onSendFile();
    void onShowMoreItems();
    void onOrgTextNoticeInfo(CallbackOrgTextNoticeInfoStructOut tag);
    void onOrgMMNoticeInfo(CallbackOrgMMNoticeInfoStructOut tag);
    void onCallbackBllOrgHistoryNoticeUpdate(BllOrgHistoryNoticeUpdateStructOut tag);
    void onContactsUpdate();
    void onPhotographSend(QString path);
    void onCancelPhotograph();
    void onVedioRecordSend(QString path, int seconds);
    void onVedioCancelRecord();
    void onSendMediaFileNotice(OrgNoticeItemInfo notice);
    void onShowGroupMembers();
    void onModifyGroup();
    void onDeleteGroup();
    void onClearChatHistory();
    void onProcessGroupTimer();
    void onDeleteGroupOk();
    void onClearChatHistoryOk();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadHistoryNotice();
    void appendNoticeItem(const OrgNoticeItemInfo &notice);
    void addNoticeItem(const OrgNoticeItemInfo &notice);
    OrgNoticeItem *makeRow();
    // Makes, shows and indexes the row of a notice not shown yet.
    void showNewRow(const OrgNoticeItemInfo &notice);
    // Puts a row, new or shown, after every other item of the column.
    void placeAtEnd(QWidget *row);
    // The 20 px a page without more notices leaves; it stays above the rows
    // that page moves to the end.
    void addPageSpace();
    OrgNoticeItemInfo fillOutgoingNotice() const;
    void sendNoticeItem(const OrgNoticeItemInfo &notice);
    QString newMediaPath(const QString &fileName) const;
    void choose(quint8 action);

    UINoticeView *ui;
    OrgGroupInfo orgGroup;
    int historyCount = 10;
    QHash<qint64, OrgNoticeItem *> itemsById;
    QList<qint64> shownNoticeIds;
    QMutex itemLock;
    QString mediaFolder;
    QString thumbFolder;
    bool loadingHistory = false;
    bool videoRecorderOpen = false;
    quint8 pendingAction = 0;
};
