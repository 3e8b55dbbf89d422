/*
 * Lays out, paints and hit-tests the bubble of a check-in. Changes of side, subject or options end
 * in Layout, which derives the rectangles and the total size from the DPI scale and the current
 * texts. Paint and HitTest only read those results, in coordinates relative to the bubble's top
 * left corner. A change to the content therefore has to be followed by Layout before the next
 * paint.
 */
#include "tl_checkin_item_frame.h"

#include "tl_bubble_base.h"
#include "tl_message_frame_outline.h"
#include "tl_message_row_metrics.h"
#include "tl_text_helpers.h"
#include "tl_text_highly_adaptive.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// Layout measures this text and Paint draws it; both take it from here so that link_rect_ fits
// what is drawn.
QString ReportLinkText()
{
    return QCoreApplication::translate("TLCheckinItemFrame", "Click here to report");
}

} // namespace

TLCheckinItemFrame::TLCheckinItemFrame()
{
    const double s = GetDpiScaleFactor();
    subject_.setDefaultFont(ScaledPixelFont(15));
    // The wrap width is set before there is any text, because Layout takes the subject's height
    // from the wrapped document.
    subject_.setTextWidth(ScaleTruncated(276, s));
    radio_ = tolvaren::basic::bubble::ScaledPicture(QStringLiteral(":/common/radio_btn_no_check.png"),
                                                    QSize(qRound(14 * s), qRound(14 * s)), Qt::KeepAspectRatio);
    Layout();
}

void TLCheckinItemFrame::SetSide(int side)
{
    side_ = side;
    if (side == 1 || side == 2) {
        const double s = GetDpiScaleFactor();
        icon_ = tolvaren::basic::bubble::ScaledPicture(QStringLiteral(":/common/check_in_red.png"),
                                                       QSize(qRound(28 * s), qRound(28 * s)), Qt::KeepAspectRatio);
    }
    // The left and right margins depend on the side, so the rectangles have to be worked out
    // again.
    Layout();
}

void TLCheckinItemFrame::SetCheckInInfo(const CheckInStartInfoJsonStruct &info)
{
    ElidePlainTextToHeight(subject_, info.check_in_subject, ScaleTruncated(50, GetDpiScaleFactor()));
    QList<CheckInStartOptionInfo> options = info.check_in_option_list;
    // Sorting a copy leaves the record as it came, and the stable sort keeps options of equal
    // order in their received sequence. Orders 3, 1, 2 show the options numbered 1 and 2.
    std::stable_sort(options.begin(), options.end(), [](const CheckInStartOptionInfo &a, const CheckInStartOptionInfo &b) {
        return a.check_in_option_order < b.check_in_option_order;
    });
    for (int i = 0; i < options.size() && i < 2; ++i)
        AddOption(options.at(i).check_in_option);
    // Needed for a record without options, where no AddOption call has laid out the new subject.
    Layout();
}

void TLCheckinItemFrame::AddOption(const QString &text)
{
    options_ << ElideTextToWidth(text, 250, ScaledPixelFont(14));
    Layout();
}

void TLCheckinItemFrame::Layout()
{
    const double s = GetDpiScaleFactor();
    // Side 2 swaps the margins, 5 and 15 instead of 15 and 5. Their sum stays 20, so at scale 1
    // the separator is 335 - 20 = 315 wide on either side.
    const int left = ScaleTruncated(side_ == 2 ? 5 : 15, s);
    const int right = ScaleTruncated(side_ == 2 ? 15 : 5, s);
    const int top = ScaleTruncated(8, s);
    const int width = ScaleTruncated(335, s);
    const int spacing = ScaleTruncated(5, s);
    const int iconSide = ScaleTruncated(28, s);
    icon_rect_ = QRect(left, top, iconSide, iconSide);
    const int columnLeft = left + iconSide + spacing;
    int y = top + ScaleTruncated(4, s) + spacing;
    // The fraction is dropped and 3 unscaled pixels are added: a height of 40.6 gives 43.
    const int subjectHeight = Trunc(subject_.size().height()) + 3;
    subject_rect_ = QRect(columnLeft, y, ScaleTruncated(276, s), subjectHeight);
    y += subjectHeight + spacing + ScaleTruncated(3, s);
    // Rebuilt from empty so that there is one rectangle per option, at the same index; Paint
    // relies on that pairing.
    option_rects_.clear();
    // A row is at least as high as the font, so the text is not squeezed when the font is taller
    // than the scaled 15 pixels.
    const int optionHeight = std::max(ScaleTruncated(15, s), QFontMetrics(ScaledPixelFont(14)).height());
    for (int i = 0; i < options_.size(); ++i) {
        y += spacing;
        option_rects_ << QRect(columnLeft, y, ScaleTruncated(15, s) + spacing + ScaleTruncated(256, s), optionHeight);
        y += optionHeight;
    }
    // QRect::bottom() is the last row inside the rectangle, so the 1 gives the first row below it.
    // The larger value keeps the separator under the icon when the text column is short.
    const int rowBottom = std::max(y, icon_rect_.bottom() + 1);
    const int sectionSpacing = ScaleTruncated(8, s);
    // At scale 1 with rowBottom 80, the separator lies at 88, the link spans 97 to 116, and the
    // bubble's height is 116 + 1 + 8 = 125.
    separator_rect_ = QRect(left, rowBottom + sectionSpacing, width - left - right, 1);
    const QFontMetrics linkMetrics(ScaledPixelFont(14));
    const int linkWidth = linkMetrics.horizontalAdvance(ReportLinkText());
    const int linkHeight = ScaleTruncated(20, s);
    link_rect_ = QRect(width - right - ScaleTruncated(10, s) - linkWidth, separator_rect_.bottom() + 1 + sectionSpacing,
                       linkWidth, linkHeight);
    size_ = QSize(width, link_rect_.bottom() + 1 + top);
}

void TLCheckinItemFrame::Paint(QPainter &painter, const QPoint &topLeft) const
{
    const double s = GetDpiScaleFactor();
    painter.save();
    // The stored rectangles start at the bubble's own corner, so the painter is moved there; the
    // save and restore around it keep the shift, fonts and pens from the caller.
    painter.translate(topLeft);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    DrawMessageFrameOutline(painter, size_, side_);
    if (!icon_.isNull())
        painter.drawPixmap(icon_rect_.topLeft(), icon_);
    DrawDocument(painter, subject_, subject_rect_.topLeft(), QColor(20, 22, 23));
    painter.setFont(ScaledPixelFont(14));
    for (int i = 0; i < options_.size(); ++i) {
        const QRect row = option_rects_.at(i);
        const int radioSide = ScaleTruncated(15, s);
        // The picture is centred in a square of 15 scaled pixels. Without a picture the text keeps
        // the same indent.
        if (!radio_.isNull())
            painter.drawPixmap(row.left() + (radioSide - radio_.width()) / 2, row.center().y() - radio_.height() / 2,
                               radio_);
        painter.setPen(QColor(84, 84, 84));
        painter.drawText(row.adjusted(radioSide + ScaleTruncated(5, s), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         options_.at(i));
    }
    painter.fillRect(separator_rect_, QColor(0xda, 0xda, 0xda));
    painter.setPen(QColor(5, 153, 233));
    painter.drawText(link_rect_, Qt::AlignLeft | Qt::AlignVCenter, ReportLinkText());
    painter.restore();
}

RowHit TLCheckinItemFrame::HitTest(const QPoint &local) const
{
    RowHit hit;
    // Outside the bubble the hit is returned as constructed; inside, the reported area is the
    // whole bubble, not just the link.
    if (!QRect(QPoint(0, 0), size_).contains(local))
        return hit;
    hit.insideContent = true;
    hit.target = RowTarget::CheckInReport;
    hit.cursor = Qt::PointingHandCursor;
    hit.area = QRect(QPoint(0, 0), size_);
    return hit;
}
