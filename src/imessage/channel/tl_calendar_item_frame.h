#pragma once

#include "decoders/tl_forwarded_news_calendar_events.h"
#include "records/tl_notice_embedded_records.h"
#include "tl_post_item_frame.h"

class QSpacerItem;

// One calendar post of a safety channel that reached a group as a notice,
// shown in the group's conversation: the news bubble's twin, with the
// notification text of notification posts in place of the more menu.
class TLCalendarItemFrame : public TLPostItemFrame
{
    Q_OBJECT

public:
    explicit TLCalendarItemFrame(QWidget *parent = nullptr);
    ~TLCalendarItemFrame() override;

    // Attributes, set right after construction (with the display mode and the
    // nominal width).
    void SetCalendarInfo(const NewCalendarInfoStruct &info);
    const NewCalendarInfoStruct &CalendarInfo() const { return calendar_info_; }

    // The conversation's fill order, from the bubble's own record.
    void FillInConversation();

    void SetForwardText(const QString &text);
    void SetNotificationText();
    void SetOrganizationName(const QString &text);
    void SetCreatorName(const QString &text);
    void SetSubjectText(const QString &text);
    void CreateImageBubble();
    void CreateVideoBubble();
    void CreateSponsorBubble();
    void SetPicturePath(const QString &path);
    void SetVideoCoverPath(const QString &path);
    void SetSponsorLogoPath(const QString &path);
    void onDownLoadIcon();

signals:
    void SigShareInfo(NewCalendarInfoStruct tag);
    void SigCalendarItemRightClicked();

public slots:
    void onViewImage();
    void onShowVideo();
    void onShowSpons();
    QString onGetTextInfoWrap(QString str, int MaxWidth, QFont font, int see_widget);
    QString onGetTextInfo(QString str, int MaxWidth, QFont font);
    void onTextAnchorClicked(const QUrl &url);
    void onShowReadMore();
    void onShareButton();
    void onSigCallbackDownloadCalendarImage(CallbackDownloadCalendarImageStructOut tag);

protected:
    void mousePressEvent(QMouseEvent *event) override;

    void onPictureClicked() override { onViewImage(); }
    void onVideoClicked() override { onShowVideo(); }
    void onSponsorClicked() override { onShowSpons(); }
    void onMediaRightClicked() override { emit SigCalendarItemRightClicked(); }
    void onShareClicked() override { onShareButton(); }
    void onReadMoreClicked() override { onShowReadMore(); }

private:
    bool HasAllPictures() const;
    void onAddStatistics();

    NewCalendarInfoStruct calendar_info_;
    QSpacerItem *header_spacer_;
    TLTextHighlyAdaptive *notification_view_;
};
