#pragma once

#include "tl_message_row_hit.h"

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <memory>

class QPainter;
class QTextDocument;
class TLBubbleText;

// The speech bubble of a text, an alert, a release or a feature event: the
// shape on its side (or centred) by row kind, the event's icon, the text with
// its web addresses as links (text messages only) and, for the events that
// have them, details links under a separator. It is a painter: it lays itself
// out for a maximum width, paints at a place and answers what a point is over.
class TLMessageTextFrame
{
public:
    explicit TLMessageTextFrame(int rowKind);
    ~TLMessageTextFrame();
    TLMessageTextFrame(const TLMessageTextFrame &) = delete;
    TLMessageTextFrame &operator=(const TLMessageTextFrame &) = delete;

    void SetRoleFlag(bool on);
    void SetReportFlag(bool on);
    void SetRowKind(int rowKind);
    // rich: the text is markup the caller composed from escaped parts.
    void SetText(const QString &text, bool rich);
    // Logical pixels; nothing is laid out while it is 0.
    void SetMaxWidth(int width);
    // false gives a centred row's text the arrow cursor.
    void SetViewEnabled(bool enabled);

    QSize Size() const { return size_; }
    void Paint(QPainter &painter, const QPoint &topLeft, bool withText) const;
    RowHit HitTest(const QPoint &local) const;

    // The laid-out text, for a selectable view laid over it.
    bool HasTextView() const { return text_layout_ != nullptr && !HasCentredLabel(); }
    QRect TextRect() const { return text_rect_; }
    QString TextHtml() const { return shown_; }
    bool TextIsRich() const { return shown_rich_; }
    QFont TextFont() const { return text_font_; }
    QString PlainText() const;
    // What a centred row's label reads, as the user sees it.
    QString CentredLabelText() const;

    bool HasViewLink() const { return !view_link_text_.isEmpty(); }
    bool HasAlertDetailsLink() const { return !alert_link_text_.isEmpty(); }
    QString ViewLinkText() const { return view_link_text_; }
    QString AlertDetailsLinkText() const { return alert_link_text_; }
    bool HasIcon() const { return !icon_.isNull(); }
    int RowKind() const { return row_kind_; }

    // 1 left, 2 right, 3 centred, 0 not painted.
    static int SideOfKind(int rowKind);

private:
    bool HasCentredLabel() const;
    void CreateLinks();
    void Layout();

    int row_kind_;
    bool centred_label_;
    bool role_flag_ = false;
    bool report_flag_ = false;
    bool view_enabled_ = true;
    bool white_text_ = false;
    QString text_;
    bool rich_ = false;
    int max_width_ = 0;
    int icon_width_ = 0;
    QPixmap icon_;
    QString view_link_text_;
    QString alert_link_text_;
    bool links_side_by_side_ = false;

    // Laid out by SetText and SetMaxWidth.
    std::unique_ptr<TLBubbleText> text_layout_;
    QString shown_;
    bool shown_rich_ = false;
    QString centred_text_;
    std::unique_ptr<QTextDocument> centred_document_; // a centred label's markup
    QFont text_font_;
    QSize size_;
    QRect text_rect_;
    QRect centred_rect_;
    QRect icon_rect_;
    QRect separator_rect_;
    QRect view_link_rect_;
    QRect alert_link_rect_;
    QRect bar_rect_;
};
