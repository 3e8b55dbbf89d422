#pragma once

#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_post_bubble_parts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

class QLabel;
class QPushButton;
class QSpacerItem;
class TLLabel;
class TLTextHighlyAdaptive;

// The frame the news and the calendar post bubbles are built on: the parts
// both show (forward message, author, organisation, picture or video,
// subject, "Read More", Share, sponsor) and the attributes their containers
// set. Each bubble lays the parts out in its own order.
class TLPostItemFrame : public BasicDpiAwareWidget<QFrame>
{
    Q_OBJECT

public:
    explicit TLPostItemFrame(QWidget *parent);
    ~TLPostItemFrame() override;

    // Attributes, set right after construction.
    void SetDisplayMode(int mode);
    // Also fixes the widget's width to it, scaled.
    void SetNominalWidth(int width);
    int DisplayMode() const { return display_mode_; }
    TLLabel *ReadMoreLabel() const { return read_more_label_; }
    // The media bubbles, null until created.
    tolvaren::basic::bubble::BasicSpeechBubble *PictureBubble() const { return picture_bubble_; }
    tolvaren::basic::bubble::BasicSpeechBubble *VideoBubble() const { return video_bubble_; }
    tolvaren::basic::bubble::BasicSpeechBubble *SponsorBubble() const { return sponsor_bubble_; }

    void SetForwardText(const QString &text);

public slots:
    // Shows the whole forward message, line breaks kept.
    void onForwardTextAnchorClicked(const QUrl &url);

protected:
    // The parts, added to the bubble's layout in the order it calls them.
    void AddTopSpacer();
    void AddForwardBlock(QBoxLayout *layout);
    // The avatar, the author over the organisation, and a stretch.
    QHBoxLayout *AddHeader(int spacing, int gapAfterAvatar);
    void AddMediaRows(Qt::Alignment alignment);
    void AddSubjectView();
    void AddReadMoreRow();
    void AddGreyLine(int height);
    // The share picture is first scaled to pictureSize, then shown at 20 x 30.
    void AddShareRow(const QSize &pictureSize);
    void AddSponsorArea();

    // Elided to the width at the unscaled font sizes, as the widths are; an
    // organisation of blanks hides its label.
    void SetOrganizationLabel(const QString &text, int elideWidth);
    void SetCreatorLabel(const QString &text, int elideWidth);
    void SetSubject(const QString &text, int pixelSize);
    void SetAvatar(const QString &path);
    // Creates the bubble once, in its row; picture bubbles of stories are not
    // clickable. A right click on either calls onMediaRightClicked.
    void CreatePicture(bool clickable);
    void CreateVideo();
    void CreateSponsor();
    void ShowPicture(const QString &path, std::optional<PostPictureRatio> ratio);
    void ShowVideoCover(const QString &path);
    void ShowSponsorLogo(const QString &picture, int height);
    // Online: plays the address in the video window and returns true;
    // offline: the network message and false.
    bool PlayVideo(const QString &url);
    int TextWidth() const;
    QFont TextFont() const;

    virtual void onPictureClicked() = 0;
    virtual void onVideoClicked() = 0;
    virtual void onSponsorClicked() = 0;
    virtual void onMediaRightClicked() = 0;
    virtual void onShareClicked() = 0;
    virtual void onReadMoreClicked() = 0;

    void paintEvent(QPaintEvent *event) override;

    int display_mode_ = 0;
    int nominal_width_ = 0;
    QString full_forward_text_;

    BasicDpiAwareLayout<QVBoxLayout> *layout_;
    QSpacerItem *top_spacer_ = nullptr;
    TLTextHighlyAdaptive *forward_view_ = nullptr;
    QWidget *forward_line_ = nullptr;
    QSpacerItem *forward_spacer_ = nullptr;
    TLLabel *avatar_label_ = nullptr;
    QLabel *creator_label_ = nullptr;
    QLabel *organization_label_ = nullptr;
    BasicDpiAwareLayout<QHBoxLayout> *picture_row_ = nullptr;
    BasicDpiAwareLayout<QHBoxLayout> *video_row_ = nullptr;
    TLTextHighlyAdaptive *subject_view_ = nullptr;
    TLLabel *read_more_label_ = nullptr;
    BasicDpiAwareLayout<QVBoxLayout> *sponsor_area_ = nullptr;
    tolvaren::basic::bubble::BasicSpeechBubble *picture_bubble_ = nullptr;
    tolvaren::basic::bubble::BasicSpeechBubble *video_bubble_ = nullptr;
    tolvaren::basic::bubble::BasicSpeechBubble *sponsor_bubble_ = nullptr;
};
