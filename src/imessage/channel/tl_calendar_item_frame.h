#pragma once

#include "records/tl_conversation_records.h"
#include "tl_post_item_frame.h"

class QLabel;

// A calendar post of a safety channel that reached a group as a notice, as
// the group's conversation shows it (minimal form).
class TLCalendarItemFrame : public TLPostItemFrame
{
    Q_OBJECT

public:
    explicit TLCalendarItemFrame(QWidget *parent = nullptr);
    ~TLCalendarItemFrame() override;

    void SetCalendarInfo(const NewCalendarInfoStruct &info);
    const NewCalendarInfoStruct &CalendarInfo() const { return calendar_info_; }
    void SetNotificationText();
    // Asks the library to download the post's pictures.
    void onDownLoadIcon();

signals:
    void SigShareInfo(NewCalendarInfoStruct tag);
    void SigCalendarItemRightClicked();

protected:
    void onShareClicked() override { emit SigShareInfo(calendar_info_); }
    void onMediaRightClicked() override { emit SigCalendarItemRightClicked(); }

private:
    NewCalendarInfoStruct calendar_info_;
    QLabel *notification_;
};
