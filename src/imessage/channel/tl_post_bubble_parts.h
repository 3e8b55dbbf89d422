#pragma once

#include "tl_speech_bubble.h"

#include <QFont>
#include <QMargins>
#include <QSize>
#include <QString>

#include <optional>

class QBoxLayout;
class QPainter;
class QWidget;

// What the news and the calendar post bubbles share: their display modes, the
// cuts of long texts by pixel width, the frame they paint, their media
// bubbles and how those are sized.

enum PostDisplayMode : int {
    PostUnframed = 0,
    PostReceivedRow = 1, // pointed corner on the left
    PostSentRow = 2,     // pointed corner on the right
    PostFeedFrame = 3,   // plain rounded frame
};

// The text itself when it is narrower than maxWidth in the font; otherwise its
// longest prefix that is still narrower (the whole text when only the whole
// text reaches the width). Width grows with the prefix, so the first prefix
// that reaches it is found by halving.
QString PostPrefixNarrowerThan(const QString &text, int maxWidth, const QFont &font);

// Keeps the first lines of a text that are shown above a "...See More" link
// of width seeMoreWidth, each line given `width` (see the calendar bubble).
QString PostFirstLinesWithin(const QString &text, int width, const QFont &font, int seeMoreWidth);

// The client's own link that expands a cut text; its text is translated by
// the caller.
QString PostSeeMoreAnchor(const QString &linkText);

// Plain text as the HTML of a text view: escaped, line breaks kept.
QString PostTextAsHtml(const QString &text);

// A forward message as its bubble first shows it: whole when it is at most
// 510 x scale wide, else cut before " ...See More" and that link.
QString PostForwardTextHtml(const QString &text, const QFont &font, double scale, const QString &seeMoreText,
                            const QString &linkText);

// The font of a bubble's texts: the widget's font at a scaled pixel size.
QFont PostScaledFont(const QFont &base, int pixelSize, double scale);

// The width left for pictures and videos in a bubble of that nominal width.
int PostMediaWidth(int nominalWidth, int mode);

// Layout margins that leave room for the pointed corner of rows.
QMargins PostFrameMargins(int mode, double scale);
void PaintPostFrame(QPainter &painter, const QWidget *widget, int mode, double scale);

// A picture or video bubble of a post, light grey, without its own margins.
tolvaren::basic::bubble::BasicSpeechBubble *CreatePostMediaBubble(QWidget *parent, int kind, bool withoutInnerMargin);

// The size a post's picture is shown at (logical pixels): its own ratio, or
// half the width, or 0.4 of it when the file is missing or no image.
enum class PostPictureRatio { Image, Half };
QSize PostPictureSize(int mediaWidth, PostPictureRatio ratio, const QSize &image);
QSize PostPlaceholderSize(int mediaWidth);

// Grey stand-ins of a missing or unreadable picture and video cover.
extern const char kPostPicturePlaceholder[];
extern const char kPostVideoPlaceholder[];

// The author's picture when the file loads, else the calendar avatar.
QString PostAvatarPicture(const QString &path);

// Shows the bubble with the picture at the path, sized by the ratio (no ratio:
// the size stays), or with the placeholder at 0.4 of the width.
void ShowPostPicture(tolvaren::basic::bubble::BasicSpeechBubble *bubble, const QString &path, int mediaWidth,
                     std::optional<PostPictureRatio> ratio, const char *placeholder);

// The sponsor area's grey line and the row of the sponsor bubble, which leans
// to the side of the pointed corner.
void AddPostSponsorRow(QBoxLayout *area, QWidget *owner, tolvaren::basic::bubble::BasicSpeechBubble *bubble, int mode);
