/*
 * Keeps a column of channel rows in step with the controller, which supplies the initial list and
 * then signals changes. Rows are found by channel id in rows_, so a signal for a channel without a
 * row changes no row. A follow request is noted in pending_follows_ under its request id until its
 * answer arrives, and only that answer opens a result message.
 */
#include "tl_safety_network.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_label.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"
#include "tl_safety_network_item.h"

#include <QVBoxLayout>

#include <algorithm>

namespace {

// Only marked for translation here; each use has to pass through tr(), whose class context matches
// the one named in the macro.
const char kNetworkUnavailable[] =
    QT_TRANSLATE_NOOP("TLSafetyNetwork", "Network unavailable, please check your network settings.");

// Brings a change notice into the form the loaded list uses, so both go through the same row code.
SafetyChannelInfo channelOf(const CallbackSafetyChannelModifyInfoStructOut &tag)
{
    SafetyChannelInfo channel;
    channel.channel_id = tag.channel_id;
    channel.subject = tag.subject;
    channel.script = tag.script;
    channel.preview_url = tag.preview_url;
    channel.preview_type = tag.preview_type;
    channel.preview_path = tag.preview_path;
    channel.video_url = tag.video_url;
    channel.content_url = tag.content_url;
    channel.is_enable_subscribe = tag.is_enable_subscribe;
    return channel;
}

} // namespace

TLSafetyNetwork::TLSafetyNetwork(QWidget *parent)
    : TLSafetyListView(tr("No safety content channels."), 1, parent)
{
    BLLController *controller = BLLController::GetInstance();
    connect(controller, &BLLController::SigCallbackSafetyChannelModifyInfo, this,
            &TLSafetyNetwork::onCallbackSafetyChannelModifyInfo);
    connect(controller, &BLLController::SigCallbackSafetyChannelJoinRes, this,
            &TLSafetyNetwork::onCallbackSafetyChannelJoinRes);
    connect(controller, &BLLController::SigCallbackSafetyChannelQuitRes, this,
            &TLSafetyNetwork::onSigCallbackSafetyChannelQuitRes);
    // Queued delivery runs these two slots later from the event loop. The row may be gone by then,
    // which is why they look it up by id.
    connect(controller, &BLLController::SigCallbackBllSafetyChannelJoinInfo, this,
            &TLSafetyNetwork::onCallbackBllSafetyChannelJoinInfo, Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackBllSafetyChannelQuitInfo, this,
            &TLSafetyNetwork::onCallbackBllSafetyChannelQuitInfo, Qt::QueuedConnection);
}

TLSafetyNetwork::~TLSafetyNetwork() = default;

void TLSafetyNetwork::LoadChannels()
{
    QList<SafetyChannelInfo> channels;
    BLLController::GetInstance()->BllGetSafetyChannelList(&channels);
    for (const SafetyChannelInfo &channel : qAsConst(channels))
        AddChannelRow(channel);
    // Needed when the controller returns no channels, as AddChannelRow, which also updates the
    // view, is then not called.
    ShowEmptyStateFor(rows_.size());
}

// Serves new rows and changed ones alike. A preview type of 2 makes a video bubble, and every
// other value an image bubble.
void TLSafetyNetwork::FillRow(TLSafetyNetworkItem *row, const SafetyChannelInfo &channel)
{
    if (channel.preview_type == 2) {
        row->CreateVideoBubble();
        row->SetVideoCoverPath(channel.preview_path);
    } else {
        row->CreateImageBubble();
        row->SetPicturePath(channel.preview_path);
    }
    row->SetFollowVisible(channel.is_enable_subscribe == 1);
    row->SetTexts(channel.subject, channel.script);
    row->SetChannel(channel);
}

void TLSafetyNetwork::AddChannelRow(const SafetyChannelInfo &channel)
{
    // A channel already shown is left as it is: a repeated load or add notice neither duplicates
    // nor refreshes its row.
    if (rows_.contains(channel.channel_id))
        return;
    auto *row = new TLSafetyNetworkItem(ListContent());
    connect(row, &TLSafetyNetworkItem::SigJoinChannel, this, &TLSafetyNetwork::onSafetyChannelJoin);
    FillRow(row, channel);
    list_layout_->addWidget(row);
    rows_.insert(channel.channel_id, row);
    ShowEmptyStateFor(rows_.size());
}

void TLSafetyNetwork::RemoveChannelRow(qint64 channel_id)
{
    // take() gives null for an unknown id, and otherwise drops the entry first, so later signals
    // no longer reach a row that is about to go.
    TLSafetyNetworkItem *row = rows_.take(channel_id);
    if (!row)
        return;
    list_layout_->removeWidget(row);
    row->hide();
    // Deletion waits for the event loop because events for the row may still be in progress; it is
    // hidden above so that it disappears at once.
    row->deleteLater();
    ShowEmptyStateFor(rows_.size());
}

void TLSafetyNetwork::onCallbackSafetyChannelModifyInfo(CallbackSafetyChannelModifyInfoStructOut tag)
{
    TL_LOG_INFO << "operate type:" << tag.operate_type << "channel id:" << tag.channel_id;
    // 1 adds, 2 refills an existing row and 3 removes; other values are ignored. A change for an
    // unknown channel does not create a row.
    switch (tag.operate_type) {
    case 1:
        AddChannelRow(channelOf(tag));
        break;
    case 2:
        // A bubble made before stays: a preview that changes kind shows both.
        if (TLSafetyNetworkItem *row = rows_.value(tag.channel_id))
            FillRow(row, channelOf(tag));
        break;
    case 3:
        RemoveChannelRow(tag.channel_id);
        break;
    default:
        break;
    }
}

// Sends at most one open request per channel. The map is keyed by request id, so the check for an
// earlier request has to search its values. When offline it stops before touching the cursor or
// the map.
void TLSafetyNetwork::onSafetyChannelJoin(qulonglong channel_id)
{
    if (!IsClientOnline()) {
        ShowMessageBox(tr("Notification"), tr(kNetworkUnavailable));
        return;
    }
    // Stays set after a successful send; onCallbackSafetyChannelJoinRes puts the arrow back.
    setCursor(Qt::WaitCursor);
    // The answer of the earlier request settles it.
    const bool following = std::find(pending_follows_.cbegin(), pending_follows_.cend(), qint64(channel_id)) !=
                           pending_follows_.cend();
    if (following)
        return;
    quint64 requestId = 0;
    BLLController::GetInstance()->BllSafetyChannelJoinReq(qint64(channel_id), &requestId);
    TL_LOG_INFO << "channel id:" << channel_id << "req_seq_id:" << requestId;
    // Zero means there is no request whose answer could be awaited, so the cursor is restored and
    // the failure shown right here.
    if (requestId != 0) {
        pending_follows_.insert(qint64(requestId), qint64(channel_id));
        return;
    }
    setCursor(Qt::ArrowCursor);
    ShowMessageBox(tr("Notification"), tr(kNetworkUnavailable));
}

void TLSafetyNetwork::onCallbackSafetyChannelJoinRes(CallbackSafetyChannelJoinResStructOut tag)
{
    // Answers to requests not sent from this view are ignored.
    if (!pending_follows_.contains(tag.res_seq_id))
        return;
    // Removed before the result is checked, so that a failed follow can be tried again.
    pending_follows_.remove(tag.res_seq_id);
    setCursor(Qt::ArrowCursor);
    if (tag.result != 1) {
        ShowMessageBox(tr("Notification"), tr(kNetworkUnavailable));
        return;
    }
    // The row may have been removed while the request was under way; then the success message is
    // left out too.
    if (TLSafetyNetworkItem *row = rows_.value(tag.channel_id)) {
        row->SetFollowVisible(false);
        ShowMessageBox(tr("Notification"), tr("Success."));
    }
}

void TLSafetyNetwork::onSigCallbackSafetyChannelQuitRes(CallbackSafetyChannelQuitResStructOut tag)
{
    // Quit answers are not matched to a request: any successful one offers following again on the
    // channel's row.
    if (TLSafetyNetworkItem *row = rows_.value(tag.channel_id); row && tag.result == 1)
        row->SetFollowVisible(true);
}

// Updates the row without a message and leaves pending requests alone; those are settled by their
// own answer.
void TLSafetyNetwork::onCallbackBllSafetyChannelJoinInfo(BllSafetyChannelJoinInfoStructOut tag)
{
    if (TLSafetyNetworkItem *row = rows_.value(tag.channel_id))
        row->SetFollowVisible(false);
}

// The reverse of the join notice; there is no result to check, so the row changes whenever it
// exists.
void TLSafetyNetwork::onCallbackBllSafetyChannelQuitInfo(BllSafetyChannelQuitInfoStructOut tag)
{
    if (TLSafetyNetworkItem *row = rows_.value(tag.channel_id))
        row->SetFollowVisible(true);
}
