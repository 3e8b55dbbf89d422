#pragma once

#include "records/tl_tip_records.h"
#include "tl_tip_type_item_base.h"

#include <QHash>
#include <QList>

class TLDrawRedDot;
class TLMessageTipTypeSubitem;

// One report line of the New and Open lists.
class TLMessageTipNewOpenTypeSubItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageTipNewOpenTypeSubItem(QWidget *parent);
    ~TLMessageTipNewOpenTypeSubItem() override;

    void setBadgeVisible(bool visible);

    TLMessageTipTypeSubitem *line;
    GroupOpenTipList record;
    bool is_read = false;

signals:
    void SigTipVeiw(GroupOpenTipList tag);

public slots:
    void ontTipVeiw();
};

// A report type of the New or Open list with its unread count.
class TLMessageTipNeworopenTypeItem : public TLTipTypeItemBase
{
    Q_OBJECT

public:
    explicit TLMessageTipNeworopenTypeItem(QWidget *parent);
    ~TLMessageTipNeworopenTypeItem() override;

    void addTip(const GroupOpenTipList &tip);
    void setTipRead(qint64 tip_id);
    void setTipUnread(qint64 tip_id);
    void removeTip(qint64 tip_id);
    void markAllRead();
    void updateUnreadCount();

    TLDrawRedDot *unread_dot;
    QHash<qint64, TLMessageTipNewOpenTypeSubItem *> lines;
    QHash<qint64, GroupOpenTipList> reports;
    int unread_count = 0;
    QList<GroupOpenTipList> build_queue;

signals:
    void SigTipVeiw(GroupOpenTipList tag);
    void SigTipUpdataUnread();

public slots:
    void onCheckbox(int state);
    void onShowTypeTimeout();
    void onTypeLabel();

private:
    void sortTips();
};

// The tip_state a read request sends for a processing state.
int TipReadState(int processingState);
