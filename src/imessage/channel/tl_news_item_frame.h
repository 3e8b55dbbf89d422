#pragma once

#include "decoders/tl_safety_channel_events.h"
#include "tl_post_item_frame.h"

class QLabel;

// A news post of a safety channel, as a group conversation shows a post
// somebody shared into the group (minimal form).
class TLNewsItemFrame : public TLPostItemFrame
{
    Q_OBJECT

public:
    explicit TLNewsItemFrame(QWidget *parent = nullptr);
    ~TLNewsItemFrame() override;

    void SetNewsInfo(const CallbackSafetyNewsInfoStructOut &info);
    void SetConversationGroupId(qint64 group_id);
    const CallbackSafetyNewsInfoStructOut &NewsInfo() const { return news_info_; }
    QLabel *TimeLabel() const { return time_label_; }
    void SetAvatarImage(const QString &path);
    // Asks the library to download the post's pictures.
    void RequestNewsImages();

signals:
    void SigShareInfo(CallbackSafetyNewsInfoStructOut tag);
    void SigJoinGroup(quint64 group_id);
    void SigNewsItemRightClicked();

protected:
    void onShareClicked() override { emit SigShareInfo(news_info_); }
    void onMediaRightClicked() override { emit SigNewsItemRightClicked(); }

private:
    CallbackSafetyNewsInfoStructOut news_info_;
    qint64 conversation_group_id_ = 0;
    QLabel *time_label_;
};
