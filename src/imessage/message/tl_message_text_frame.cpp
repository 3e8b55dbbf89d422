/*
 * Turns a row kind, a text and a maximum width into a painted speech bubble and answers what lies
 * under a point. SetRowKind chooses the icon and the link texts; it, SetText and SetMaxWidth all
 * end in Layout, which works out the rectangles again from the stored inputs. Paint and HitTest
 * work from those rectangles, which are scaled pixels counted from the bubble's top left corner.
 * The role and report flags are merely stored, so they have to be set before SetRowKind, which
 * decides the links from them.
 */
#include "tl_message_text_frame.h"

#include "tl_bubble_base.h"
#include "tl_bidi_controls.h"
#include "tl_bubble_text.h"
#include "tl_line_directions.h"
#include "tl_message_frame_outline.h"
#include "tl_message_row_metrics.h"
#include "tl_text_helpers.h"
#include "tl_web_address_links.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

namespace {

struct KindIcon
{
    int kinds[2];
    const char *path;
    int width;
    int height;
};

// Each row names the two kinds that share a picture, one drawn on the left and one on the right,
// and the logical size the picture is fitted into. A kind found in no row, such as 1, 3 or 33,
// gets no icon.
constexpr KindIcon kKindIcons[] = {
    {{4, 5}, ":./common/check_in_gray.png", 26, 26},
    {{6, 7}, ":./common/panic_quit.png", 26, 26},
    {{8, 9}, ":./common/alert_send.png", 26, 26},
    {{10, 11}, ":./common/alert_released.png", 26, 26},
    {{12, 13}, ":./message/roster_event_red.png", 26, 26},
    {{14, 15}, ":./message/roster_event_gray.png", 26, 26},
    {{16, 17}, ":./common/alert_released.png", 26, 26},
    {{18, 19}, ":/common/collaboration_red.png", 25, 25},
    {{20, 21}, ":/common/collaboration_gray.png", 25, 25},
    {{23, 24}, ":/message/map_share_red.svg", 20, 25},
    {{25, 26}, ":/message/map_share_gray.svg", 20, 25},
    {{27, 28}, ":/message/assess_threat_red.png", 25, 25},
    {{29, 30}, ":/message/assess_threat_gray.png", 25, 25},
    {{31, 32}, ":./common/alert_send.png", 26, 26},
    {{34, 35}, ":/message/report_red.png", 25, 25},
    {{36, 37}, ":/message/report_gray.png", 25, 25},
    {{39, 40}, ":/message/site_assessment_red.png", 25, 25},
    {{41, 42}, ":/message/site_assessment_gray.png", 25, 25},
};

bool IsOneOf(int kind, std::initializer_list<int> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// These four kinds get white text. Paint fills the same four with red, so the two choices have to
// change together to keep the text readable.
bool IsRedBubble(int kind)
{
    return IsOneOf(kind, {8, 9, 31, 32});
}

QString Tr(const char *text)
{
    return QCoreApplication::translate("TLMessageTextFrame", text);
}

// The logical minimum width of a kind; 0 for none.
int MinimumWidth(int kind, bool roleFlag)
{
    if (IsOneOf(kind, {12, 13}))
        return 223;
    // With the role flag these kinds can carry two links next to each other, which need the wider
    // 346.
    if (IsOneOf(kind, {16, 17}))
        return roleFlag ? 346 : 223;
    if (IsOneOf(kind, {18, 19, 20, 21}))
        return 253;
    // Without the role flag these kinds have no link, so their text alone sets the width.
    if (IsOneOf(kind, {8, 9, 10, 11}))
        return roleFlag ? 223 : 0;
    if (IsOneOf(kind, {23, 24, 27, 28, 29, 30, 34, 35, 36, 37, 39, 40, 41, 42}))
        return 223;
    return 0;
}

// Lists the kinds for which MinimumWidth can return a width, whatever the role flag. Layout adds
// the height of the link row for these kinds alone, so a kind that SetRowKind gives links has to
// be listed here too, or its links would take their room from the text.
bool HasMinimumWidthRule(int kind)
{
    return IsOneOf(kind, {8, 9, 10, 11, 12, 13, 16, 17, 18, 19, 20, 21, 23, 24, 27, 28, 29, 30, 34, 35, 36, 37, 39,
                          40, 41, 42});
}

} // namespace

// The kind given here settles whether the row has a centred label; a later SetRowKind changes the
// kind but not this choice. Kind 33 is centred by SideOfKind as well, yet it is left out here and
// shows its text through text_layout_.
TLMessageTextFrame::TLMessageTextFrame(int rowKind)
    : row_kind_(rowKind), centred_label_(IsOneOf(rowKind, {3, 22, 38}))
{
}

TLMessageTextFrame::~TLMessageTextFrame() = default;

// A kind in none of the lists gives 0, and Paint then draws nothing even if a size was laid out.
int TLMessageTextFrame::SideOfKind(int kind)
{
    if (IsOneOf(kind, {1, 5, 6, 9, 11, 13, 15, 17, 19, 21, 24, 26, 28, 30, 32, 35, 37, 40, 42}))
        return 1;
    if (IsOneOf(kind, {2, 4, 7, 8, 10, 12, 14, 16, 18, 20, 23, 25, 27, 29, 31, 34, 36, 39, 41}))
        return 2;
    if (IsOneOf(kind, {3, 22, 33, 38}))
        return 3;
    return 0;
}

bool TLMessageTextFrame::HasCentredLabel() const
{
    return centred_label_;
}

void TLMessageTextFrame::SetRoleFlag(bool on)
{
    role_flag_ = on;
}

void TLMessageTextFrame::SetReportFlag(bool on)
{
    report_flag_ = on;
}

// Works one way: once false has been passed, a later true has no effect.
void TLMessageTextFrame::SetViewEnabled(bool enabled)
{
    if (!enabled)
        view_enabled_ = false;
}

void TLMessageTextFrame::SetRowKind(int rowKind)
{
    row_kind_ = rowKind;
    const double s = GetDpiScaleFactor();
    for (const KindIcon &entry : kKindIcons) {
        if (entry.kinds[0] != rowKind && entry.kinds[1] != rowKind)
            continue;
        const QSize size(qRound(entry.width * s), qRound(entry.height * s));
        icon_ = tolvaren::basic::bubble::ScaledPicture(QString::fromLatin1(entry.path), size, Qt::KeepAspectRatio);
        // A missing picture leaves the icon's place empty but taken.
        icon_width_ = 33;
        break;
    }
    // The first group calls CreateLinks in any case, the second only with the role flag: kind 20
    // without it shows no link.
    const bool always = IsOneOf(rowKind, {12, 13, 16, 17, 18, 19, 23, 24, 27, 28, 34, 35, 39, 40});
    const bool withRole = IsOneOf(rowKind, {8, 9, 10, 11, 20, 21, 29, 30, 41, 42});
    if (always || (withRole && role_flag_))
        CreateLinks();
    white_text_ = IsRedBubble(rowKind);
    // Layout comes last since it reads the icon width and the link texts set above.
    Layout();
}

// The spaces inside the link texts count in their measured width, so they belong to the clickable
// area.
void TLMessageTextFrame::CreateLinks()
{
    if (IsOneOf(row_kind_, {8, 9}))
        alert_link_text_ = Tr("Alert Details  ");
    else if (IsOneOf(row_kind_, {10, 11}))
        alert_link_text_ = Tr("Release Details  ");
    else if (IsOneOf(row_kind_, {16, 17})) {
        // The two flags give four cases: role alone shows both links side by side, role with
        // report the release link only, neither flag the drill link only, and report alone no
        // link.
        if (role_flag_)
            alert_link_text_ = Tr(" Release Details  ");
        if (!report_flag_)
            view_link_text_ = Tr(" Post-Drill Details  ");
        links_side_by_side_ = role_flag_ && !report_flag_;
    } else if (IsOneOf(row_kind_, {12, 13}))
        view_link_text_ = Tr(" Click to view details  ");
    else
        view_link_text_ = Tr("View Details  ");
}

void TLMessageTextFrame::SetText(const QString &text, bool rich)
{
    text_ = text;
    rich_ = rich;
    Layout();
}

void TLMessageTextFrame::SetMaxWidth(int width)
{
    max_width_ = width;
    Layout();
}

// Works in two units: max_width_, the margins and h are logical, while the text layout's sizes and
// the stored rectangles are scaled by s. The text is measured first, the frame is sized from it,
// and then the parts are placed inside the frame.
void TLMessageTextFrame::Layout()
{
    // Until a width is set size_ stays empty, and Paint returns early on that.
    if (max_width_ == 0)
        return;
    const double s = GetDpiScaleFactor();
    bool rich = rich_;
    QString str = text_;
    if (row_kind_ == 1 || row_kind_ == 2) {
        // A plain text is escaped before its addresses become anchors, so
        // that they are its only markup; without an address it stays plain.
        bool addressFound = rich;
        const QString linked = TextToHtmlWithLinks(rich ? text_ : text_.toHtmlEscaped(), &addressFound, 0);
        str = addressFound ? linked : TextToHtmlWithLinks(text_, nullptr, 0);
        rich = addressFound;
        // A member's text turns round nothing beyond its own lines.
        str = IsolateLinesWithBidiControls(str);
    }
    // A centred row keeps one paragraph: its label wraps the lines itself.
    if (rich && centred_label_)
        str.replace(QLatin1Char('\n'), QStringLiteral("<br />"));
    else if (rich)
        str = JoinMarkupLinesByDirection(str);
    text_font_ = ScaledPixelFont(14);
    // markup keeps its tags for centred_document_, while str has its line break tags turned into
    // newlines below before it is wrapped.
    const QString markup = str;
    if (centred_label_) {
        for (const char *lineBreak : {"<br>", "<br />", "<br/>"})
            str.replace(QLatin1String(lineBreak), QStringLiteral("\n"));
        text_font_ = ScaledPixelFont(12);
        str = WrapWordsToWidth(str, text_font_, max_width_ - icon_width_ - 20);
    }
    // A centred label gets a text layout too, because its width and height size the frame,
    // although Paint draws the label from centred_document_ or centred_text_.
    text_layout_ = std::make_unique<TLBubbleText>(str, rich, text_font_);
    // An alert's information is bounded to its lines, as in every alert view.
    text_layout_->SetLinesClipped(IsOneOf(row_kind_, {8, 9, 10, 11, 16, 17}));
    // With s = 1, an icon and max_width_ 400 the budget is 400 - 33 - 20 = 347. An advance of 120
    // gives w = 130, which is used as it is; an advance of 500 is held to 347 and the text wraps.
    const int w = Trunc(text_layout_->Advance() / s) + 10;
    const int budget = max_width_ - icon_width_ - 20;
    const int viewWidth = ScaleTruncated(w < budget ? w : budget, s);
    text_layout_->SetTextWidth(viewWidth);
    shown_ = str;
    shown_rich_ = rich;
    centred_text_ = str;

    const int ideal = Trunc(text_layout_->IdealWidth());
    const int textViewWidth = Trunc(5 * s + ideal);
    // The text's own width; a second layout only where it could differ.
    if (std::max(1, textViewWidth) < text_layout_->TextWidth() || !text_layout_->LinesStayAtAWiderWidth())
        text_layout_->SetTextWidth(textViewWidth);
    // On a left or right bubble the 30 holds 20 of side margins, the 5 that textViewWidth adds and
    // 5 to spare. With s = 1.5, an ideal width of 120 and an icon this is 80 + 30 + 33 = 143
    // logical, 214 scaled; for kind 12 the minimum of 223 raises it to 334.
    int frameWidth = Trunc(Trunc(ideal / s + 30 + icon_width_) * s);
    const int centredWidth = Trunc(Trunc(ideal / s + 12 * s) * s);
    const int viewHeight = Trunc(text_layout_->Height()) + 3;
    int h = Trunc(viewHeight / s);
    const int minimum = MinimumWidth(row_kind_, role_flag_);
    if (minimum > 0 && frameWidth / s < minimum)
        frameWidth = Trunc(minimum * s);
    // With s = 1 and a text 37 high, h is 40 and a link makes it 66, so the frame is 86 high and
    // content runs from 8 to 77. The link row takes 58 to 77 and the separator 49, which leaves 41
    // rows for the text.
    const bool anyLink = HasViewLink() || HasAlertDetailsLink();
    if (HasMinimumWidthRule(row_kind_) && anyLink)
        h = Trunc(20 + 6 + h);
    const int frameHeight = Trunc((h + 20) * s);
    size_ = QSize(frameWidth, frameHeight);

    // Places inside the frame: the margins of its side, the links at the
    // bottom, the icon at the top left and the text beside it.
    const int side = SideOfKind(row_kind_);
    const int left = side == 1 ? 15 : 5;
    const int right = side == 2 ? 15 : 5;
    const QRect content(ScaleTruncated(left, s), ScaleTruncated(8, s),
                        frameWidth - ScaleTruncated(left + right, s), frameHeight - ScaleTruncated(16, s));
    QRect main = content;
    // Cleared on each pass, since a null rectangle is what makes Paint leave out the separator,
    // the bar or a link.
    separator_rect_ = view_link_rect_ = alert_link_rect_ = bar_rect_ = QRect();
    if (anyLink) {
        const int linkHeight = ScaleTruncated(20, s);
        // QRect::bottom() is the last row inside the rectangle, so 1 is added to reach its edge;
        // right() is treated the same way below.
        const int linkTop = content.bottom() + 1 - linkHeight;
        separator_rect_ = QRect(content.left(), linkTop - ScaleTruncated(8, s) - 1, content.width(), 1);
        main.setBottom(separator_rect_.top() - 1);
        const QFontMetrics linkMetrics(ScaledPixelFont(14));
        const auto linkRect = [&](const QString &text, int rightEdge) {
            const int width = linkMetrics.horizontalAdvance(text);
            return QRect(rightEdge - width, linkTop, width, linkHeight);
        };
        if (links_side_by_side_) {
            // Each link is centred in its own half, with the one pixel bar between them.
            const int half = content.width() / 2;
            const int alertWidth = linkMetrics.horizontalAdvance(alert_link_text_);
            const int viewWidthPx = linkMetrics.horizontalAdvance(view_link_text_);
            alert_link_rect_ = QRect(content.left() + (half - alertWidth) / 2, linkTop, alertWidth, linkHeight);
            bar_rect_ = QRect(content.left() + half, linkTop, 1, linkHeight);
            view_link_rect_ = QRect(content.left() + half + (half - viewWidthPx) / 2, linkTop, viewWidthPx, linkHeight);
        } else if (HasAlertDetailsLink()) {
            alert_link_rect_ = linkRect(alert_link_text_, content.right() + 1);
        } else {
            view_link_rect_ = linkRect(view_link_text_, content.right() + 1);
        }
    }
    // The box of 28 and the gap of 5 make up the 33 that SetRowKind reserved in icon_width_.
    const int iconSide = ScaleTruncated(28, s);
    icon_rect_ = icon_width_ > 0 ? QRect(main.left(), main.top(), iconSide, iconSide) : QRect();
    const int textLeft = main.left() + (icon_width_ > 0 ? iconSide + ScaleTruncated(5, s) : 0);
    // The text's view is 35 high at least: in a bubble lower than that its
    // text starts at the top.
    const int textViewHeight = viewHeight / s < 35 ? Trunc(35 * s) : Trunc(text_layout_->Height());
    // With s = 1 and no links a text 17 high leaves a main area of 24; (24 - 35) / 2 is below
    // zero, so the offset is held at 0.
    text_rect_ = QRect(textLeft, main.top() + std::max(0, (main.height() - textViewHeight) / 2), textViewWidth,
                       textViewHeight);
    // Dropped first, because Paint and CentredLabelText prefer the document whenever there is one,
    // and old markup would outlive a change to plain text.
    centred_document_.reset();
    if (centred_label_) {
        const int labelWidth = std::min(centredWidth, content.width());
        centred_rect_ = QRect(content.left() + (content.width() - labelWidth) / 2, main.top(), labelWidth,
                              main.height());
        // Markup shows as rich text, wrapped to the label's width and centred,
        // with the text's own line breaks.
        if (rich) {
            centred_document_ = std::make_unique<QTextDocument>();
            centred_document_->setDefaultFont(text_font_);
            // Qt's default document margin would narrow the wrapping and shift the text inside the
            // label.
            centred_document_->setDocumentMargin(0);
            QTextOption option = centred_document_->defaultTextOption();
            option.setAlignment(Qt::AlignHCenter);
            centred_document_->setDefaultTextOption(option);
            centred_document_->setHtml(markup);
            // The centring refers to this width, and the height that Paint asks for depends on it.
            centred_document_->setTextWidth(labelWidth);
        }
    }
}

// Reading the document keeps the tags of a markup label out of the result.
QString TLMessageTextFrame::CentredLabelText() const
{
    return centred_document_ ? centred_document_->toPlainText() : centred_text_;
}

// Empty until the first layout.
QString TLMessageTextFrame::PlainText() const
{
    return text_layout_ ? text_layout_->PlainText() : QString();
}

// withText false leaves the text to a view laid over the bubble; a centred label is painted either
// way. The rectangles count from the bubble's corner, hence the translate, and the closing restore
// takes back the translate, the clip and the pens.
void TLMessageTextFrame::Paint(QPainter &painter, const QPoint &topLeft, bool withText) const
{
    const int side = SideOfKind(row_kind_);
    if (side == 0 || size_.isEmpty())
        return;
    painter.save();
    painter.translate(topLeft);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QPainterPath path = SpeechBubblePath(QSizeF(size_), side);
    QColor colour(243, 243, 243);
    if (side == 1 && (row_kind_ == 9 || row_kind_ == 32))
        colour = QColor(215, 34, 34);
    else if (side == 2)
        colour = (row_kind_ == 8 || row_kind_ == 31) ? QColor(215, 34, 34) : QColor(217, 244, 254);
    painter.setPen(QPen(colour, 1));
    painter.setBrush(colour);
    painter.drawPath(path);

    // The picture can be lower than its box and is centred in it: 26 in 28 starts 1 pixel down at
    // scale 1.
    if (!icon_.isNull())
        painter.drawPixmap(icon_rect_.left(), icon_rect_.top() + (icon_rect_.height() - icon_.height()) / 2, icon_);
    if (centred_document_) {
        const int top = centred_rect_.top() + (centred_rect_.height() - Trunc(centred_document_->size().height())) / 2;
        DrawDocument(painter, *centred_document_, QPoint(centred_rect_.left(), top), QColor(0x71, 0x79, 0x80));
    } else if (centred_label_) {
        painter.setPen(QColor(0x71, 0x79, 0x80));
        painter.setFont(ScaledPixelFont(12));
        painter.drawText(centred_rect_, Qt::AlignCenter | Qt::TextWordWrap, centred_text_);
    } else if (withText && text_layout_) {
        // The text keeps inside its bubble, whatever its marks reach.
        painter.setClipRect(QRect(QPoint(0, 0), size_), Qt::IntersectClip);
        text_layout_->Draw(painter, text_rect_.topLeft(), white_text_ ? QColor(Qt::white) : QColor(0x32, 0x38, 0x3e));
    }
    if (!separator_rect_.isNull()) {
        painter.fillRect(separator_rect_, QColor(0xda, 0xda, 0xda));
        if (!bar_rect_.isNull())
            painter.fillRect(bar_rect_, QColor(0xda, 0xda, 0xda));
        painter.setFont(ScaledPixelFont(14));
        // The alert link is white on the red of kinds 8 and 9; the pen goes back to blue before
        // the view link is drawn.
        const QColor linkColour = IsOneOf(row_kind_, {8, 9}) ? QColor(255, 255, 255) : QColor(5, 153, 233);
        painter.setPen(linkColour);
        if (!alert_link_rect_.isNull())
            painter.drawText(alert_link_rect_, Qt::AlignLeft | Qt::AlignVCenter, alert_link_text_);
        painter.setPen(QColor(5, 153, 233));
        if (!view_link_rect_.isNull())
            painter.drawText(view_link_rect_, Qt::AlignLeft | Qt::AlignVCenter, view_link_text_);
    }
    painter.restore();
}

// The links are tried before the label and the text. A point on the margin, the icon or the
// separator keeps the plain Content target.
RowHit TLMessageTextFrame::HitTest(const QPoint &local) const
{
    RowHit hit;
    if (!QRect(QPoint(0, 0), size_).contains(local))
        return hit;
    hit.insideContent = true;
    hit.target = RowTarget::Content;
    if (view_link_rect_.contains(local)) {
        hit.target = RowTarget::ViewLink;
        hit.cursor = Qt::PointingHandCursor;
        hit.area = view_link_rect_;
    } else if (alert_link_rect_.contains(local)) {
        hit.target = RowTarget::AlertDetails;
        hit.cursor = Qt::PointingHandCursor;
        hit.area = alert_link_rect_;
    } else if (centred_label_ && centred_rect_.contains(local)) {
        hit.target = RowTarget::ViewLink;
        // A disabled view changes the cursor only; the target is still ViewLink.
        hit.cursor = view_enabled_ ? Qt::PointingHandCursor : Qt::ArrowCursor;
        hit.area = centred_rect_;
    } else if (text_layout_ && !centred_label_ && text_rect_.contains(local)) {
        hit.area = text_rect_;
        // The text layout is asked with a point relative to the text, so the text's place is
        // subtracted. The area stays the whole text even when an anchor is hit.
        const QString anchor = text_layout_->AnchorAt(local - text_rect_.topLeft());
        if (!anchor.isEmpty()) {
            hit.target = RowTarget::Anchor;
            hit.href = anchor;
            hit.cursor = Qt::PointingHandCursor;
        } else {
            hit.target = RowTarget::Text;
            hit.cursor = Qt::IBeamCursor;
        }
    }
    return hit;
}
