#pragma once

#include "decoders/tl_forwarded_news_calendar_events.h"
#include "decoders/tl_safety_channel_events.h"
#include "tl_post_item_frame.h"

#include <QPointer>

class BasicPopTextMenu;

// One news post of a safety channel: the channel feed shows every post with
// it, a group conversation a post somebody shared into the group. Its
// container sets the attributes, fills it and listens to its signals.
class TLNewsItemFrame : public TLPostItemFrame
{
    Q_OBJECT

public:
    explicit TLNewsItemFrame(QWidget *parent = nullptr);
    ~TLNewsItemFrame() override;

    // Attributes, set right after construction (with the display mode and the
    // nominal width).
    void SetNewsInfo(const CallbackSafetyNewsInfoStructOut &info);
    void SetConversationGroupId(qint64 group_id);
    const CallbackSafetyNewsInfoStructOut &NewsInfo() const { return news_info_; }
    QLabel *TimeLabel() const { return time_label_; }

    // The feed's fill order, from a post record (a post shown again
    // refreshes the bubble from the new record, which the bubble does not
    // keep).
    void FillInFeed(const CallbackSafetyNewsInfoStructOut &post);

    void SetAvatarImage(const QString &path);
    // A file that is there is shown even when it is no picture.
    void SetSponsorLogoPath(const QString &path) override;
    void RequestNewsImages();

signals:
    void SigShareInfo(CallbackSafetyNewsInfoStructOut tag);
    void SigJoinGroup(quint64 group_id);
    void SigNewsItemRightClicked();
    void SigNewItemDelete(qint64 news_id);

public slots:
    void onShareButton() override;
    void onMenuButton();
    void onAuthorIntroduction();
    void onJoinInTheGroup();
    void onSigCallbackDownloadNewsImage(CallbackDownloadNewsImageStructOut tag);
    void onNewsItemRightClicked();
    void onNewItemDelete();
    QString onGetTextInfo(QString str, int MaxWidth, QFont font);
    void onPopFocusOutEvent();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    PostFacts Facts() const override;
    int NameWidth() const override;
    void onMediaRightClicked() override;

private:
    void FillFrom(const CallbackSafetyNewsInfoStructOut &post, bool previewKnown);
    BasicPopTextMenu *NewMenu(int closeMode, int frameWidth, int sideMargin);

    CallbackSafetyNewsInfoStructOut news_info_;
    qint64 conversation_group_id_ = 0;
    QLabel *time_label_;
    QPointer<BasicPopTextMenu> post_menu_;
};
