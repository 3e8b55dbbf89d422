#pragma once

#include "decoders/tl_safety_channel_events.h"
#include "decoders/tl_safety_channel_membership_events.h"
#include "records/tl_channel_records.h"
#include "tl_safety_list_view.h"

#include <QHash>

class TLSafetyNetworkItem;

// The safety content channels the organisation offers: loaded once, then
// kept current from the library's channel events; Follow sends a join.
class TLSafetyNetwork : public TLSafetyListView
{
    Q_OBJECT

public:
    explicit TLSafetyNetwork(QWidget *parent = nullptr);
    ~TLSafetyNetwork() override;

    void LoadChannels();
    void AddChannelRow(const SafetyChannelInfo &channel);
    void RemoveChannelRow(qint64 channel_id);
    TLSafetyNetworkItem *Row(qint64 channel_id) const { return rows_.value(channel_id); }
    int RowCount() const { return rows_.size(); }

public slots:
    void onCallbackSafetyChannelModifyInfo(CallbackSafetyChannelModifyInfoStructOut tag);
    void onSafetyChannelJoin(qulonglong channel_id);
    void onCallbackSafetyChannelJoinRes(CallbackSafetyChannelJoinResStructOut tag);
    void onSigCallbackSafetyChannelQuitRes(CallbackSafetyChannelQuitResStructOut tag);
    void onCallbackBllSafetyChannelJoinInfo(BllSafetyChannelJoinInfoStructOut tag);
    void onCallbackBllSafetyChannelQuitInfo(BllSafetyChannelQuitInfoStructOut tag);

private:
    // The preview, the Follow link and the texts of a row from its entry.
    void FillRow(TLSafetyNetworkItem *row, const SafetyChannelInfo &channel);

    QHash<qint64, TLSafetyNetworkItem *> rows_;
    QHash<qint64, qint64> pending_follows_; // request -> channel
};
