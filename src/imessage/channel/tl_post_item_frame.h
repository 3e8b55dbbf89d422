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
    // An organisation of blanks hides its label; names are elided to the
    // bubble's width at the unscaled font sizes.
    void SetOrganizationName(const QString &text);
    void SetCreatorName(const QString &text);
    void SetSubjectText(const QString &text);
    // Each bubble is made once, in its row. Picture bubbles of stories are
    // not clickable; a right click on a picture or video calls
    // onMediaRightClicked.
    void CreateImageBubble();
    void CreateVideoBubble();
    void CreateSponsorBubble();
    // Stories keep the picture's proportions, picture posts half the width.
    void SetPicturePath(const QString &path);
    void SetVideoCoverPath(const QString &path);

public slots:
    // Shows the whole forward message, line breaks kept.
    void onForwardTextAnchorClicked(const QUrl &url);
    // Picture posts open their picture in the viewer.
    void onViewImage();
    void onShowVideo();
    void onShowSpons();
    void onShowReadMore();
    virtual void onShareButton() = 0;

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

    // What the shared parts need to know of the bubble's post.
    struct PostFacts
    {
        int type = 0; // 1 story, 2 picture post, 3 video post
        QString media_image_path;
        QString video_url;
        QString read_more_url;
        QString sponsor_url;
        int statistic_kind = 0;
        qint64 statistic_group = 0;
        qint64 statistic_id = 0;
    };
    virtual PostFacts Facts() const = 0;
    virtual int NameWidth() const = 0;
    virtual int SubjectPixelSize() const { return 14; }
    virtual void onMediaRightClicked() = 0;
    void onAddStatistics();

    // The media of the post's kind and its sponsor's logo: a story's picture
    // when one is known (and "Read More" in any case), a picture post's
    // picture, a video post's cover.
    struct PostMedia
    {
        bool preview_known = false;
        QString preview_path; // a story's picture and a video's cover
        QString media_path;   // a picture post's picture
        bool has_sponsor = false;
        QString sponsor_logo_path;
    };
    void FillMedia(const PostMedia &media);
    virtual void SetSponsorLogoPath(const QString &path) = 0;
    void SetAvatar(const QString &path);
    void ShowSponsorLogo(const QString &picture, int height);
    int TextWidth() const;
    QFont TextFont() const;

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
