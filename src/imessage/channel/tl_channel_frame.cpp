/*
 * Runs one channel's feed. Stored posts and server posts reach ShowPost through two timer-driven
 * queues, one post per tick, so the event loop gets a turn between bubbles. A server page is a
 * request whose id waits in pending_news_; its posts collect in incoming_ until the reply sorts
 * them and starts the drain. Once that queue is empty, the page leaves its loading state and the
 * scroll position is restored. bubbles_ and order_ hold the same posts, by id and by time, and
 * have to be changed together.
 */
#include "tl_channel_frame.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_pop_text_menu.h"
#include "tl_basic_pop_text_menu_item.h"
#include "tl_basic_vertical_scroll_area.h"
#include "tl_channel_forward_group.h"
#include "tl_channel_list_updata.h"
#include "tl_label.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_move_widget_to_screen_center.h"
#include "tl_news_item_frame.h"
#include "tl_online_state.h"

#include <QCursor>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QMutexLocker>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The text holds milliseconds since the epoch, as ShowPost reads it. Text that is not a number
// gives 0.
qint64 timeOf(const CallbackSafetyNewsInfoStructOut &post)
{
    return post.push_timestamp.toLongLong();
}

// Times 300, 100, 200 become 100, 200, 300 when ascending and 300, 200, 100 otherwise. std::sort
// is not stable, so posts with equal times may end up in either order.
void sortByTime(QList<CallbackSafetyNewsInfoStructOut> &posts, bool ascending)
{
    std::sort(posts.begin(), posts.end(), [ascending](const auto &a, const auto &b) {
        return ascending ? timeOf(a) < timeOf(b) : timeOf(a) > timeOf(b);
    });
}

// Only marked for translation here; tr() looks it up at each use. The context string has to equal
// the class name, or that lookup misses.
const char kNetworkUnavailable[] = QT_TRANSLATE_NOOP("TLChannelFrame", "Network unavailable, please check your network settings.");

} // namespace

TLChannelFrame::TLChannelFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , history_timer_(new QTimer(this))
    , drain_timer_(new QTimer(this))
{
    // A queued connection can copy an argument only if its type is registered; SigShareInfo
    // carries this one.
    qRegisterMetaType<BLLForwardNewsInfoStructOut>("BLLForwardNewsInfoStructOut");
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    BuildTopBar(layout);
    auto *line = new QWidget(this);
    line->setFixedHeight(ScaleTruncated(1, dpi_scale_));
    line->setStyleSheet(QStringLiteral("background: rgb(240, 240, 240);"));
    layout->addWidget(line);
    scroll_area_ = new BasicVerticalScrollArea(this);
    layout->addWidget(scroll_area_);
    BuildContent();

    // Ten stored posts take ten ticks plus one that finishes the run, about 330 ms.
    history_timer_->setInterval(30);
    drain_timer_->setInterval(20);
    connect(history_timer_, &QTimer::timeout, this, &TLChannelFrame::onShowHistoryTimeout);
    connect(drain_timer_, &QTimer::timeout, this, &TLChannelFrame::onShowTimeOut);

    BLLController *controller = BLLController::GetInstance();
    // Queued delivery runs these slots from the page's event loop, whichever thread emits. A reply
    // therefore cannot be handled inside the call that sends the request, and its id is already
    // recorded when the slot looks for it.
    connect(controller, &BLLController::SigCallbackSafetyNewsRes, this, &TLChannelFrame::onCallbackSafetyNewsRes,
            Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackSafetyNewsInfo, this, &TLChannelFrame::onCallbackSafetyNewsInfo,
            Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackSafetyChannelQuitRes, this,
            &TLChannelFrame::onSigCallbackSafetyChannelQuitRes, Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackServiceSubscribRes, this,
            &TLChannelFrame::onSigCallbackServiceSubscribRes, Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackBllSafetyChannelQuitInfo, this,
            &TLChannelFrame::onCallbackBllSafetyChannelQuitInfo, Qt::QueuedConnection);
    // Pulling past the top does the same as clicking "Show More"; loading_ keeps the two from
    // requesting a page twice.
    connect(scroll_area_, &BasicVerticalScrollArea::SigScrollBarExceedTopBoundary, this, &TLChannelFrame::onShowNormore);
    connect(scroll_area_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TLChannelFrame::onVerticalScrollBarValueChanged);
}

TLChannelFrame::~TLChannelFrame() = default;

void TLChannelFrame::BuildTopBar(QVBoxLayout *layout)
{
    const double s = dpi_scale_;
    top_bar_ = new QWidget(this);
    auto *bar = new QHBoxLayout(top_bar_);
    bar->setContentsMargins(0, 0, 0, ScaleTruncated(10, s));
    bar->addStretch();
    auto *menuButton = new QPushButton(top_bar_);
    menuButton->setFixedHeight(ScaleTruncated(30, s));
    menuButton->setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
    menuButton->setIcon(QIcon(QStringLiteral(":/message/calendar_more_cion.png")));
    menuButton->setIconSize(ScaleSize(QSize(25, 6), s));
    menuButton->setCursor(Qt::PointingHandCursor);
    bar->addWidget(menuButton);
    bar->addSpacing(ScaleTruncated(20, s));
    layout->addWidget(top_bar_);
    connect(menuButton, &QPushButton::clicked, this, &TLChannelFrame::onDetailsInfo);
}

void TLChannelFrame::BuildContent()
{
    const double s = dpi_scale_;
    auto *content = new QWidget(scroll_area_);
    scroll_area_->setWidget(content);
    scroll_area_->setWidgetResizable(true);
    scroll_area_->setAutoFillBackground(true);
    scroll_area_->setStyleSheet(QStringLiteral("background-color: white; border: none;"));
    scroll_area_->verticalScrollBar()->setSingleStep(30);

    auto *column = new QVBoxLayout(content);
    column->setSpacing(ScaleTruncated(5, s));
    column->setContentsMargins(0, ScaleTruncated(5, s), 0, 0);
    auto *moreRow = new QHBoxLayout();
    moreRow->setContentsMargins(0, ScaleTruncated(5, s), 0, ScaleTruncated(10, s));
    moreRow->addStretch();
    spinner_label_ = new QLabel(content);
    spinner_label_->setFixedSize(ScaleRounded(30, s), ScaleRounded(25, s));
    spinner_label_->setStyleSheet(QStringLiteral("background-color:transparent;"));
    // setMovie does not take ownership, so the movie is parented to the page.
    spinner_ = new QMovie(QStringLiteral(":/common/in_progress_circular_black.gif"), QByteArray(), this);
    spinner_->setScaledSize(ScaleSize(QSize(25, 25), s));
    spinner_label_->setMovie(spinner_);
    spinner_label_->hide();
    moreRow->addWidget(spinner_label_);
    auto *showMore = new TLLabel(content);
    showMore->setText(tr("Show More"));
    showMore->setFixedHeight(ScaleTruncated(25, s));
    showMore->setAlignment(Qt::AlignVCenter);
    showMore->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color:rgb(5, 153, 233);"));
    QFont showMoreFont(font());
    showMoreFont.setPixelSize(ScaleTruncated(14, s));
    showMore->setFont(showMoreFont);
    moreRow->addWidget(showMore);
    no_posts_ = new QLabel(tr("No posts found."), content);
    no_posts_->setTextFormat(Qt::PlainText);
    no_posts_->setFixedHeight(ScaleTruncated(25, s));
    no_posts_->setAlignment(Qt::AlignVCenter);
    no_posts_->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color:rgb(153, 153, 153);"));
    no_posts_->setFont(showMoreFont);
    no_posts_->hide();
    moreRow->addWidget(no_posts_);
    moreRow->addStretch();
    column->addLayout(moreRow);

    auto *postRow = new QHBoxLayout();
    postRow->addStretch();
    // Holds nothing but bubbles, so its indexes equal those in order_; ShowPost inserts by that
    // index. Another widget in this layout would shift the posts.
    post_column_ = new QVBoxLayout();
    post_column_->setSpacing(ScaleTruncated(20, s));
    postRow->addLayout(post_column_);
    postRow->addStretch();
    column->addLayout(postRow);
    column->addSpacing(ScaleTruncated(20, s));
    column->addStretch(2);
    connect(showMore, &TLLabel::clicked, this, &TLChannelFrame::onShowNormore);
}

void TLChannelFrame::SetChannelInfo(qint64 channel_id, QString name)
{
    channel_id_ = channel_id;
    channel_name_ = name;
    // With the page as context object, the call is dropped if the page is destroyed first.
    QTimer::singleShot(20, this, &TLChannelFrame::onInitializationReq);
}

QList<TLNewsItemFrame *> TLChannelFrame::Posts() const
{
    // The cast below holds because ShowPost, the one place that inserts into order_, passes in
    // TLNewsItemFrame objects.
    QList<TLNewsItemFrame *> posts;
    for (int index = 0; index < order_.Count(); ++index)
        posts << static_cast<TLNewsItemFrame *>(order_.At(index));
    return posts;
}

void TLChannelFrame::SetSpinnerPlaying(bool playing)
{
    spinner_label_->setVisible(playing);
    if (playing)
        spinner_->start();
    else
        spinner_->stop();
}

void TLChannelFrame::onInitializationReq()
{
    TL_LOG_INFO << "channel id:" << channel_id_;
    QList<SubscribedChannelInfo> channels;
    BLLController::GetInstance()->BllGetSubScribedChannelList(&channels);
    for (const SubscribedChannelInfo &channel : qAsConst(channels)) {
        // Such a channel cannot be unfollowed.
        if (channel.channel_id == channel_id_ && channel.channel_type == 3)
            top_bar_->hide();
    }
    // This loads the stored posts and starts their timer; the first of them appears only after
    // this method has returned.
    onGetHistorySafetyNews(channel_id_);

    BllSafetyNewsReqStructIn request;
    request.channel_id = QString::number(channel_id_);
    request.last_news_time = QStringLiteral("0");
    quint64 requestId = 0;
    BLLController::GetInstance()->BllSafetyNewsReq(request, &requestId);
    // Id 0 means that no request is under way. The stored posts still appear, and page_answered_
    // stays false, so an empty page does not claim that the channel has no posts.
    if (requestId == 0)
        return;
    // With a previous height of 0, RestoreScrollPosition works out the bar's maximum, so the first
    // page ends at its newest post.
    previous_content_height_ = 0;
    loading_ = true;
    first_page_ = true;
    SetSpinnerPlaying(true);
    pending_news_.insert(qint64(requestId));
}

void TLChannelFrame::onGetHistorySafetyNews(qint64 channel_id)
{
    // Dropping an unfinished run first keeps a repeated call from mixing two lists or starting at
    // a stale index.
    history_timer_->stop();
    history_.clear();
    history_index_ = 0;
    BllGetHistorySafetyNewsStructIn request;
    request.channel_id = channel_id;
    request.index = 0;
    request.count = 10;
    QList<BLLForwardNewsInfoStructOut> stored;
    BLLController::GetInstance()->BllGetHistorySafetyNews(request, &stored);
    for (const BLLForwardNewsInfoStructOut &news : qAsConst(stored)) {
        CallbackSafetyNewsInfoStructOut post;
        // The stored record is the base part of the callback struct. Assigning through the base
        // reference fills that part and leaves the derived members as constructed.
        static_cast<BLLForwardNewsInfoStructOut &>(post) = news;
        history_ << post;
    }
    sortByTime(history_, true);
    history_timer_->start();
}

void TLChannelFrame::onShowHistoryTimeout()
{
    if (history_index_ < history_.size()) {
        ShowPost(history_.at(history_index_), false);
        ++history_index_;
        return;
    }
    history_timer_->stop();
    // Has to be cleared before UpdateEmptyState, which treats a non-empty history_ as posts still
    // to come.
    history_.clear();
    history_index_ = 0;
    EmitNewestTime();
    UpdateEmptyState();
}

void TLChannelFrame::EmitNewestTime()
{
    emit TLChannelListUpdata::GetInstance()->SigUpdataTimestamp(qulonglong(channel_id_), qulonglong(newest_time_));
}

// 0 stands for "no time yet". Times 500, 300, 400 in turn leave 500, 300, 300. The result is the
// point from which onShowNormore asks for older posts.
void TLChannelFrame::TakeOldestTime(qint64 time)
{
    if (oldest_time_ == 0 || time < oldest_time_)
        oldest_time_ = time;
}

void TLChannelFrame::UpdateEmptyState()
{
    // Each condition rules out a premature message: no successful reply yet, posts on show, a page
    // still loading, or stored posts still queued.
    no_posts_->setVisible(page_answered_ && bubbles_.isEmpty() && !loading_ && history_.isEmpty());
}

void TLChannelFrame::onCallbackSafetyNewsInfo(CallbackSafetyNewsInfoStructOut tag)
{
    // The controller is shared, so posts of other channels arrive here too.
    if (tag.channel_id != channel_id_)
        return;
    TL_LOG_INFO << "news id:" << tag.news_id << "time:" << tag.push_timestamp;
    TakeOldestTime(timeOf(tag));
    // The post is only queued; onCallbackSafetyNewsRes starts the timer that shows it. The lock
    // covers each access to incoming_.
    QMutexLocker lock(&incoming_mutex_);
    incoming_ << tag;
}

void TLChannelFrame::onCallbackSafetyNewsRes(CallbackSafetyNewsResStructOut tag)
{
    // Replies to requests this page did not make are ignored, as are repeats, since the id is
    // removed below.
    if (!pending_news_.contains(tag.res_seq_id))
        return;
    TL_LOG_INFO << "result:" << tag.result << "farthest time:" << tag.farthest_time;
    pending_news_.remove(tag.res_seq_id);
    // A failed reply leaves the flag alone, so an error by itself does not bring up "No posts
    // found."
    if (tag.result == 1)
        page_answered_ = true;
    TakeOldestTime(tag.farthest_time);
    {
        QMutexLocker lock(&incoming_mutex_);
        // The first page is shown oldest first under the stored posts; older
        // pages newest first above them.
        sortByTime(incoming_, first_page_);
    }
    // Started even after a failure or an empty page: the tick that finds the queue empty is what
    // clears loading_ and stops the spinner. Without it, "Show More" would stay blocked.
    drain_timer_->start();
    if (tag.result == 1)
        emit TLChannelListUpdata::GetInstance()->SigChannelClearUnread(qulonglong(channel_id_));
}

void TLChannelFrame::onShowTimeOut()
{
    CallbackSafetyNewsInfoStructOut post;
    // The post is taken out under the lock but shown after its release, so the mutex is not held
    // while widgets are built.
    bool taken = false;
    {
        QMutexLocker lock(&incoming_mutex_);
        if (!incoming_.isEmpty()) {
            post = incoming_.takeFirst();
            taken = true;
        }
    }
    if (taken) {
        ShowPost(post, true);
        return;
    }
    drain_timer_->stop();
    loading_ = false;
    // Cleared only after the last post, because ShowPost reads it for each one to choose between
    // the bottom and the kept position.
    first_page_ = false;
    SetSpinnerPlaying(false);
    UpdateEmptyState();
    // The short delay lets the layout settle, so that heights and the bar's maximum take in the
    // new bubbles.
    QTimer::singleShot(20, this, &TLChannelFrame::onTimerout);
}

void TLChannelFrame::onTimerout()
{
    RestoreScrollPosition();
}

void TLChannelFrame::RestoreScrollPosition()
{
    content_height_ = order_.HeightSum();
    // Also guards the division below when no post is shown.
    if (content_height_ <= 0)
        return;
    QScrollBar *bar = scroll_area_->verticalScrollBar();
    // Scrolls by the share of the height that came in above. With 2000 before, 3000 now and a
    // maximum of 2400, the value is 1000 * 2400 / 3000 = 800. The product is formed in 64 bits
    // because it can exceed an int.
    bar->setValue(int(qint64(content_height_ - previous_content_height_) * bar->maximum() / content_height_));
    EmitNewestTime();
}

void TLChannelFrame::ShowPost(const CallbackSafetyNewsInfoStructOut &post, bool fromServer)
{
    const QString time = QDateTime::fromMSecsSinceEpoch(timeOf(post)).toString(tr("MM/dd/yyyy hh:mm:ss"));
    // One bubble per news id: when the server sends a post already shown from the store, its
    // bubble is refilled in place, and its position in order_ does not change.
    if (TLNewsItemFrame *shown = bubbles_.value(post.news_id)) {
        shown->TimeLabel()->setText(time);
        shown->FillInFeed(post);
        return;
    }
    auto *bubble = new TLNewsItemFrame(this);
    connect(bubble, &TLNewsItemFrame::SigNewItemDelete, this, &TLChannelFrame::onNewItemDelete);
    bubble->SetDisplayMode(3);
    bubble->SetNominalWidth(500);
    bubble->SetNewsInfo(post);
    connect(bubble, &TLNewsItemFrame::SigShareInfo, this, &TLChannelFrame::onSigShareInfo);
    connect(bubble, &TLNewsItemFrame::SigJoinGroup, this, &TLChannelFrame::onSigJoinGroup);
    bubble->TimeLabel()->setText(time);
    bubble->FillInFeed(post);
    bubbles_.insert(post.news_id, bubble);

    // Comes after FillInFeed so that the height recorded is that of a filled bubble; order_
    // follows later resizes itself. The index returned is the bubble's place in the layout.
    const int index = order_.Insert(timeOf(post), bubble);
    // Here the newest time can only rise, so an older page announces nothing at this point.
    // Lowering it after a deletion is left to onUpdataShowTime.
    if (order_.NewestTime() > newest_time_) {
        newest_time_ = order_.NewestTime();
        EmitNewestTime();
    }
    post_column_->insertWidget(index, bubble);
    no_posts_->hide();
    // Stored posts and the first page keep the newest post in view. Posts of older pages go in
    // above, so the view is moved to stay where the user was reading.
    if (!fromServer || first_page_)
        scroll_area_->StickToBottom();
    else
        RestoreScrollPosition();
}

void TLChannelFrame::onShowNormore()
{
    if (loading_)
        return;
    TL_LOG_INFO << "channel id:" << channel_id_ << "oldest time:" << oldest_time_;
    // Set before the request and taken back if none went out; otherwise onShowTimeOut clears it at
    // the end of the drain.
    loading_ = true;
    BllSafetyNewsReqStructIn request;
    request.channel_id = QString::number(channel_id_);
    request.last_news_time = QString::number(oldest_time_);
    quint64 requestId = 0;
    BLLController::GetInstance()->BllSafetyNewsReq(request, &requestId);
    TL_LOG_INFO << "req_seq_id:" << requestId;
    if (requestId == 0) {
        loading_ = false;
        return;
    }
    SetSpinnerPlaying(true);
    pending_news_.insert(qint64(requestId));
    // Measured before any post of this page is shown, since replies are queued.
    // RestoreScrollPosition takes the growth from this value.
    previous_content_height_ = order_.HeightSum();
}

void TLChannelFrame::onVerticalScrollBarValueChanged(int)
{
    for (TLNewsItemFrame *bubble : qAsConst(bubbles_))
        bubble->onPopFocusOutEvent();
}

void TLChannelFrame::onNewItemDelete(qlonglong news_id)
{
    TL_LOG_INFO << "news id:" << news_id;
    BllDeleteChannelNewsStructIn request;
    request.channel_id = channel_id_;
    request.news_id = news_id;
    int result = 0;
    BLLController::GetInstance()->BllDeleteChannelNews(request, &result);
    // The bubble stays unless the deletion reports 1, so the page keeps matching the store.
    if (result != 1)
        return;
    TLNewsItemFrame *bubble = bubbles_.take(news_id);
    if (!bubble)
        return;
    // order_ holds a plain pointer and an event filter on the bubble, so it has to let go before
    // the bubble is destroyed.
    order_.Remove(bubble);
    post_column_->removeWidget(bubble);
    bubble->hide();
    // This slot is called from the bubble's own signal; deleting it at once would destroy the
    // sender while its code is still running.
    bubble->deleteLater();
    onUpdataShowTime();
    UpdateEmptyState();
}

// With posts at 100, 200 and 300, deleting 300 announces 200, while deleting 100 announces
// nothing. Deleting the last remaining post announces 0.
void TLChannelFrame::onUpdataShowTime()
{
    const qint64 newest = order_.NewestTime();
    if (newest == newest_time_)
        return;
    newest_time_ = newest;
    EmitNewestTime();
}

void TLChannelFrame::onSigShareInfo(CallbackSafetyNewsInfoStructOut tag)
{
    // The picker reports only a group and a comment, so the post is kept here until onSendInfo
    // joins the three.
    shared_post_ = tag;
    auto *picker = new TLChannelForwardGroup(this);
    connect(picker, &TLChannelForwardGroup::SigSendInfo, this, &TLChannelFrame::onSendInfo);
    picker->onGetNoticeForwardList();
    picker->showNormal();
    MoveWidgetToScreenCenter(picker);
}

void TLChannelFrame::onSendInfo(qulonglong group_id, QString info)
{
    TL_LOG_INFO << "group id:" << group_id;
    // Copies just the base part of the shared post. Group and comment go into the copy, leaving
    // shared_post_ unchanged.
    BLLForwardNewsInfoStructOut forward = shared_post_;
    forward.group_id = qint64(group_id);
    forward.forward_info = info;
    emit SigShareInfo(forward);
}

void TLChannelFrame::onSigJoinGroup(qulonglong group_id)
{
    // One request per group at a time: further clicks are ignored until the reply removes the
    // entry.
    if (pending_joins_.contains(qint64(group_id)))
        return;
    TL_LOG_INFO << "group id:" << group_id;
    quint64 requestId = 0;
    BLLController::GetInstance()->BllServiceSubscrib(qint64(group_id), &requestId);
    if (requestId != 0) {
        pending_joins_.insert(qint64(group_id), qint64(requestId));
        return;
    }
    ShowModalMessageBox(tr("Notification"), tr(kNetworkUnavailable), QMessageBox::Ok, this);
}

void TLChannelFrame::onSigCallbackServiceSubscribRes(tagCallbackCommonRes tag)
{
    // The reply names the request, but the hash is keyed by group. std::find compares the hash's
    // values, which are the request ids.
    const auto pending = std::find(pending_joins_.begin(), pending_joins_.end(), tag.res_seq_id);
    if (pending == pending_joins_.end())
        return;
    // Erased before the box opens: if the box runs an event loop, onSigJoinGroup could change the
    // hash meanwhile and make the iterator invalid.
    pending_joins_.erase(pending);
    ShowModalMessageBox(tr("Notification"),
                        tag.result == 1 ? tr("Success.") : tr("Sorry, failed to subscribe to the group."),
                        QMessageBox::Ok, this);
}

void TLChannelFrame::onDetailsInfo()
{
    auto *menu = new BasicPopTextMenu(this, true);
    menu->SetItemSpacing(0);
    menu->SetFrameFixedWidth(105);
    menu->SetItemHeight(25);
    menu->SetItemContentsMargins(20, 0, 20, 0);
    QFont itemFont(font());
    itemFont.setPixelSize(14);
    menu->SetItemFont(itemFont);
    menu->SetItemAlignment(Qt::AlignCenter);
    // SLOT() is resolved by name at run time, so renaming onUnfollow or changing its parameters
    // still compiles but breaks the menu entry.
    auto *unfollow = new BasicPopTextMenuItem(menu, this, SLOT(onUnfollow()));
    unfollow->SetText(tr("Unfollow"));
    menu->AddItem(unfollow);
    menu->SetScaledFixedSize(110, 60);
    const QPoint cursor = QCursor::pos();
    // Puts the menu's right edge at the cursor, so it opens towards the page: with the cursor at x
    // 900 and a width of 110, it starts at 790.
    menu->move(cursor.x() - menu->width(), cursor.y());
    menu->show();
}

void TLChannelFrame::onUnfollow()
{
    TL_LOG_INFO << "channel id:" << channel_id_;
    if (!IsClientOnline()) {
        ShowMessageBox(tr("Notification"), tr(kNetworkUnavailable));
        return;
    }
    // The wait cursor stays until the matching reply arrives, or is undone below when no request
    // went out.
    setCursor(Qt::WaitCursor);
    quint64 requestId = 0;
    BLLController::GetInstance()->BllSafetyChannelQuitReq(channel_id_, &requestId);
    // Stored even when 0, a value the reply slot takes as "no request waiting".
    quit_request_ = qint64(requestId);
    if (requestId == 0) {
        setCursor(Qt::ArrowCursor);
        ShowMessageBox(tr("Notification"), tr(kNetworkUnavailable));
    }
}

void TLChannelFrame::onSigCallbackSafetyChannelQuitRes(CallbackSafetyChannelQuitResStructOut tag)
{
    // Both request and channel have to match, so a reply meant for another page does not reset
    // this cursor or close this page.
    if (quit_request_ == 0 || tag.res_seq_id != quit_request_ || tag.channel_id != channel_id_)
        return;
    setCursor(Qt::ArrowCursor);
    TL_LOG_INFO << "result:" << tag.result;
    if (tag.result == 1) {
        emit SigCancelChannelFrame(channel_id_);
        ShowMessageBox(tr("Notification"), tr("Success."));
    } else {
        ShowMessageBox(tr("Notification"), tr("Sorry, operation failed, please try again."));
    }
}

void TLChannelFrame::onCallbackBllSafetyChannelQuitInfo(BllSafetyChannelQuitInfoStructOut tag)
{
    // Passes on the id from the notice, not channel_id_, so receivers have to go by the id they
    // are given.
    emit SigCancelChannelFrame(tag.channel_id);
}
