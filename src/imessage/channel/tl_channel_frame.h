#pragma once

#include "decoders/tl_request_replies.h"
#include "decoders/tl_safety_channel_events.h"
#include "decoders/tl_safety_channel_membership_events.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_feed_post_order.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QWidget>

class BasicVerticalScrollArea;
class QLabel;
class QMovie;
class QTimer;
class QVBoxLayout;
class TLLabel;
class TLNewsItemFrame;

// The page of one subscribed safety channel: its news posts oldest at the
// top, first those kept locally, then the server's; older pages on "Show
// More". From a post the user shares it, joins its group or deletes it; the
// page's menu unfollows the channel.
class TLChannelFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLChannelFrame(QWidget *parent = nullptr);
    ~TLChannelFrame() override;

    // Called once; the page opens 20 ms later.
    void SetChannelInfo(qint64 channel_id, QString name);
    qint64 ChannelId() const { return channel_id_; }
    void onGetHistorySafetyNews(qint64 channel_id);
    // A post from the local store (history) or the server, as the page shows it.
    void ShowPost(const CallbackSafetyNewsInfoStructOut &post, bool fromServer);
    // The shown posts, oldest first.
    QList<TLNewsItemFrame *> Posts() const;

signals:
    void SigCancelChannelFrame(qlonglong channel_id);
    void SigShareInfo(BLLForwardNewsInfoStructOut tag);

public slots:
    void onInitializationReq();
    void onVerticalScrollBarValueChanged(int value);
    void onShowNormore();
    void onNewItemDelete(qlonglong news_id);
    void onUpdataShowTime();
    void onSigShareInfo(CallbackSafetyNewsInfoStructOut tag);
    void onSigJoinGroup(qulonglong group_id);
    void onSigCallbackServiceSubscribRes(tagCallbackCommonRes tag);
    void onSendInfo(qulonglong group_id, QString info);
    void onCallbackSafetyNewsInfo(CallbackSafetyNewsInfoStructOut tag);
    void onCallbackSafetyNewsRes(CallbackSafetyNewsResStructOut tag);
    void onShowTimeOut();
    void onTimerout();
    void onDetailsInfo();
    void onUnfollow();
    void onSigCallbackSafetyChannelQuitRes(CallbackSafetyChannelQuitResStructOut tag);
    void onCallbackBllSafetyChannelQuitInfo(BllSafetyChannelQuitInfoStructOut tag);
    void onShowHistoryTimeout();

private:
    void BuildTopBar(QVBoxLayout *layout);
    void BuildContent();
    void SetSpinnerPlaying(bool playing);
    void TakeOldestTime(qint64 time);
    // The empty-state text while the channel has no post at all.
    void UpdateEmptyState();
    // Keeps the view on the posts it showed before older ones came in above.
    void RestoreScrollPosition();
    void EmitNewestTime();

    qint64 channel_id_ = 0;
    QString channel_name_;
    QHash<qint64, TLNewsItemFrame *> bubbles_;
    TLFeedPostOrder order_;
    QSet<qint64> pending_news_;
    QHash<qint64, qint64> pending_joins_; // group id -> request
    qint64 quit_request_ = 0;
    CallbackSafetyNewsInfoStructOut shared_post_;
    qint64 newest_time_ = 0;
    qint64 oldest_time_ = 0;
    bool loading_ = false;
    bool first_page_ = false;
    // The server answered a page: with no post shown, the channel has none.
    bool page_answered_ = false;
    int content_height_ = 0;
    int previous_content_height_ = 0;
    QList<CallbackSafetyNewsInfoStructOut> history_;
    int history_index_ = 0;
    QTimer *history_timer_;
    QList<CallbackSafetyNewsInfoStructOut> incoming_;
    QMutex incoming_mutex_;
    QTimer *drain_timer_;

    QWidget *top_bar_;
    BasicVerticalScrollArea *scroll_area_;
    QLabel *spinner_label_;
    QMovie *spinner_;
    QLabel *no_posts_;
    QVBoxLayout *post_column_;
};
