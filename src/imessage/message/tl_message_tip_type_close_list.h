#pragma once

#include "decoders/tl_closed_tip_geofence_decoders.h"
#include "tl_tip_type_list_base.h"
#include "tl_tip_view_records.h"

#include <QMap>

class TLMessageTipCloseTypeItem;

// The Closed tab: the group's closed reports by type, ticked for deletion.
class TLMessageTipTypeCloseList : public TLTipTypeListBase
{
    Q_OBJECT

public:
    explicit TLMessageTipTypeCloseList(QWidget *parent);
    ~TLMessageTipTypeCloseList() override;

    void AddTipReport(const CloseTipListMemberInfo &tip);
    void AddBullyReport(const CloseTipListMemberInfo &tip);
    void ClearList();
    void SortTipItems();
    void SortBullyItems();
    // The ticked report ids of every item, item by item.
    QList<qint64> CheckedTipIds() const;

    QMap<QString, TLMessageTipCloseTypeItem *> items;
    QList<TLMessageTipCloseTypeItem *> tip_items;
    QList<TLMessageTipCloseTypeItem *> bully_items;

signals:
    void SigTipCloseView(ChatTipEventViewStruct tag);
    void SigTipDeleteNumber(int number);

public slots:
    void onSigTipCloseView(CloseTipListMemberInfo tag);

private:
    void AddReport(const CloseTipListMemberInfo &tip, int kind);
};
