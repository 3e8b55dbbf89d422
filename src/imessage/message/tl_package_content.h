#pragma once

#include "decoders/tl_external_message_events.h"
#include "records/tl_notice_embedded_records.h"
#include "tl_message_row_hit.h"

#include <QPixmap>
#include <QRect>
#include <QString>

#include <memory>

class QPainter;
class TLCheckinItemFrame;
class TLMessageE911Frame;
class TLMessageEmailSMSFrame;
class TLMessageFileFrame;
class TLMessageTextFrame;

// Everything a packaged bubble shows, kept by its owner (a conversation row
// or the bubble widget) while the painters come and go.
struct TLPackageState
{
    int package_kind = 0; // 1 text, 2 file, 3 check-in, 4 e-mail, 5 SMS, 6 external message
    int row_kind = 0;
    bool role_flag = false;
    bool report_flag = false;
    int max_width = 0; // logical pixels
    QString text;
    int text_flag = 0; // text bubbles: non-zero is markup composed from escaped parts
    bool view_enabled = true;
    int download_state = 0;
    double download_progress = -1; // none reported in the current state
    bool has_check_in = false;
    CheckInStartInfoJsonStruct check_in;
    bool has_external_message = false;
    MessageE911Info external_message;
    bool sending = false;
    bool status_icon = false;
    bool location_button = false;
};

// What the status parts look like in one paint.
struct TLPackagePaintContext
{
    QPixmap spinner_frame; // the current picture of the sending spinner
    bool with_text = true; // false while a selectable view lies over the text
};

// The painter of a packaged bubble: the content frame of its package kind
// laid out by row kind, with the own side's status column (sending spinner
// above the failed mark) and an alert's location button.
class TLPackageContent
{
public:
    explicit TLPackageContent(const TLPackageState &state);
    ~TLPackageContent();
    TLPackageContent(const TLPackageContent &) = delete;
    TLPackageContent &operator=(const TLPackageContent &) = delete;

    QSize Size() const { return size_; }
    void Paint(QPainter &painter, const QPoint &topLeft, const TLPackagePaintContext &context) const;
    RowHit HitTest(const QPoint &local) const;

    // Where the content frame lies in the bubble.
    QRect FrameRect() const { return frame_rect_; }
    const TLMessageTextFrame *TextFrame() const { return text_.get(); }
    const TLMessageFileFrame *FileFrame() const { return file_.get(); }
    const TLCheckinItemFrame *CheckInFrame() const { return check_in_.get(); }
    const TLMessageEmailSMSFrame *EmailSmsFrame() const { return email_sms_.get(); }
    const TLMessageE911Frame *ExternalFrame() const { return external_.get(); }
    bool HasStatusColumn() const { return !status_rect_.isNull(); }
    bool ShowsSpinner() const { return state_.sending && HasStatusColumn() && state_.package_kind != 2; }
    QString GetPlainText() const;

private:
    void Build();
    QSize FrameSize() const;
    void PaintFrame(QPainter &painter, const QPoint &at, bool withText) const;
    RowHit FrameHit(const QPoint &local) const;

    TLPackageState state_;
    std::unique_ptr<TLMessageTextFrame> text_;
    std::unique_ptr<TLMessageFileFrame> file_;
    std::unique_ptr<TLCheckinItemFrame> check_in_;
    std::unique_ptr<TLMessageEmailSMSFrame> email_sms_;
    std::unique_ptr<TLMessageE911Frame> external_;
    QPixmap resend_icon_;
    QPixmap location_icon_;
    QSize size_;
    QRect frame_rect_;
    QRect status_rect_;
    QRect spinner_rect_;
    QRect resend_rect_;
    QRect location_rect_;
};
