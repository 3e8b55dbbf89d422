/*
 * Declares a list of reports grouped by name, where the read state is changed by the user opening
 * reports or by the owner, and changes in the unread total are reported by signal.
 */
#pragma once

#include "records/tl_tip_records.h"
#include "tl_tip_type_list_base.h"
#include "tl_tip_view_records.h"

#include <QMap>

class TLMessageTipNeworopenTypeItem;

// The New or the Open tab: the group's reports by type, with unread counts
// and "Mark all as read" per section.
class TLMessageTipTypeList : public TLTipTypeListBase
{
    Q_OBJECT

public:
    explicit TLMessageTipTypeList(QWidget *parent);
    ~TLMessageTipTypeList() override;

    void AddTipReport(const GroupOpenTipList &tip);
    void AddBullyReport(const GroupOpenTipList &tip);
    // Also removes the type's item once its report count reaches zero.
    void onDeleteTip(qint64 tip_id, const QString &tip_name);
    // Changes the item alone; MarkTipRead also tells the controller and emits SigTipIsRead.
    void SetTipRead(qint64 tip_id, const QString &tip_name);
    void SetTipUnread(qint64 tip_id, const QString &tip_name);
    void MarkTipRead(qint64 tip_id);
    void ClearList();
    void SortTipItems();
    void SortBullyItems();

    // Keyed by the lower-cased report name.
    QMap<QString, TLMessageTipNeworopenTypeItem *> items;
    QList<TLMessageTipNeworopenTypeItem *> tip_items;
    QList<TLMessageTipNeworopenTypeItem *> bully_items;
    TLLabel *TipLink() const { return tip_link; }
    TLLabel *BullyLink() const { return bully_link; }

signals:
    void SigTipViewInfo(ChatTipEventViewStruct tag);
    // The number is how many reports were just read: 1 for a single one, the section's sum for
    // "Mark all as read".
    void SigTipIsRead(qulonglong group_id, int number);

public slots:
    void onTipViewInfo(GroupOpenTipList tag);
    void onTipUpdataUread();
    void onTipMarkAllRead();
    void onBullyMarkAllRead();

private:
    void AddReport(const GroupOpenTipList &tip, int kind);
    void MarkAllRead(int kind);
};
