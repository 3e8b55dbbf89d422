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

    void SetForwardText(const QString &text);
    void SetNotificationText();
    // Unlike the news bubble, a file that is no picture shows the placeholder.
    void SetSponsorLogoPath(const QString &path) override;
    void onDownLoadIcon();

signals:
    void SigShareInfo(NewCalendarInfoStruct tag);
    void SigCalendarItemRightClicked();

public slots:
    QString onGetTextInfoWrap(QString str, int MaxWidth, QFont font, int see_widget);
    QString onGetTextInfo(QString str, int MaxWidth, QFont font);
    void onTextAnchorClicked(const QUrl &url);
    void onShareButton() override;
    void onSigCallbackDownloadCalendarImage(CallbackDownloadCalendarImageStructOut tag);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    PostFacts Facts() const override;
    int NameWidth() const override { return 210; }
    int SubjectPixelSize() const override { return calendar_info_.calendar_type == 0 ? 15 : 14; }
    void onMediaRightClicked() override { emit SigCalendarItemRightClicked(); }

private:
    NewCalendarInfoStruct calendar_info_;
    QSpacerItem *header_spacer_;
    TLTextHighlyAdaptive *notification_view_;
};
