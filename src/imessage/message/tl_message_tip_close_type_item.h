/*
 * Declares the line of a closed report and the expandable type that owns such lines, stores their
 * reports and passes their clicks on.
 */
#pragma once

#include "decoders/tl_closed_tip_geofence_decoders.h"
#include "tl_tip_type_item_base.h"

#include <QHash>
#include <QList>

class TLMessageTipTypeSubitem;

// One report line of the Closed list, with its deletion box.
class TLMessageTipCloseTypeSubItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageTipCloseTypeSubItem(QWidget *parent);
    ~TLMessageTipCloseTypeSubItem() override;

    BasicDpiAwareWidget<QCheckBox> *delete_box;
    TLMessageTipTypeSubitem *line;
    qint64 tip_id = 0;
    CloseTipListMemberInfo record;

signals:
    void SigTipCloseView(CloseTipListMemberInfo tag);

public slots:
    void onSigTipCloseView();
};

// A report type of the Closed list; its ticked reports are deleted together.
class TLMessageTipCloseTypeItem : public TLTipTypeItemBase
{
    Q_OBJECT

public:
    explicit TLMessageTipCloseTypeItem(QWidget *parent);
    ~TLMessageTipCloseTypeItem() override;

    void addTip(const CloseTipListMemberInfo &tip);

    // Holds just the lines built since the last expansion; reports keeps every id ever added and
    // is the source for building them again.
    QHash<qint64, TLMessageTipCloseTypeSubItem *> lines;
    QHash<qint64, CloseTipListMemberInfo> reports;
    // Outlives the lines, so a collapsed type still counts its ticked reports.
    QList<qint64> checked_ids;
    // A copy taken on expansion; build_index is the place of the next report in it.
    QList<CloseTipListMemberInfo> build_queue;

signals:
    void SigTipCloseView(CloseTipListMemberInfo tag);
    void SigTipDeleteNumber(int number);

public slots:
    void onCheckBox(bool checked);
    void onShowCloseTimeout();
    void onTiporbully();
    void onDeleteCheckbox(bool checked);

private:
    void AddLine(const CloseTipListMemberInfo &tip);
};
