/*
 * Shows a check-in template's title with a button to open it and, unless the row is read-only,
 * buttons to edit and delete it. SetEntry stores the record and shows its subject as plain text;
 * SetTitle can put highlighted markup in its place. title_ and rich_ keep the title as it was
 * given, so WrapTitle can lay it out afresh from the unwrapped text whenever the row is resized.
 * Clicks go out as signals without arguments, so the receiver must know which row sent them.
 */
#include "tl_checkin_template_list_item.h"

#include "tl_basic_button.h"
#include "tl_checkin_top_bar.h"
#include "tl_dpi_scale.h"
#include "tl_label.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"
#include "directory/tl_search_highlight.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>

namespace {

BasicButton *RowButton(const QString &icon, const QString &tip, QWidget *parent)
{
    auto *button = new BasicButton(4, -1, parent);
    button->setIcon(QIcon(icon));
    button->SetScaledFixedSize(18, 18);
    button->SetScaledIconSize(QSize(18, 18));
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("border: none;"));
    SetRichTextToolTip(button, tip);
    return button;
}

} // namespace

CheckinTemplateListItem::CheckinTemplateListItem(QWidget *parent, bool read_only)
    : BasicDpiAwareWidget<QWidget>(parent)
    , read_only_(read_only)
    , title_label_(new TLLabel(this))
    , open_button_(new QPushButton(this))
{
    const double s = dpi_scale_;
    SetCheckinPixelFont(title_label_, 15);
    title_label_->setWordWrap(true);
    title_label_->setMinimumHeight(ScaleRounded(25, s));
    // A starting width only; resizeEvent replaces it with one taken from the row.
    title_label_->setFixedWidth(ScaleRounded(450, s));
    title_label_->setCursor(Qt::PointingHandCursor);
    title_label_->setTextFormat(Qt::PlainText);
    open_button_->setObjectName(QStringLiteral("msg_list_icon"));
    open_button_->setFixedSize(ScaleRounded(10, s), ScaleRounded(10, s));
    open_button_->setCursor(Qt::PointingHandCursor);
    open_button_->setFocusPolicy(Qt::NoFocus);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, ScaleRounded(8, s), ScaleRounded(10, s), 0);
    row->setSpacing(ScaleRounded(5, s));
    row->addWidget(title_label_);
    row->addStretch();
    // Both buttons are created together or not at all, so SetEditable can test edit_button_ alone
    // and does nothing on a read-only row.
    if (!read_only) {
        edit_button_ = RowButton(QStringLiteral(":/message/edit_blue_btn.png"), tr("Edit"), this);
        delete_button_ = RowButton(QStringLiteral(":/message/delete_red_btn.png"), tr("Delete"), this);
        row->addWidget(edit_button_, 0, Qt::AlignVCenter);
        row->addWidget(delete_button_, 0, Qt::AlignVCenter);
        connect(edit_button_, &QPushButton::clicked, this, &CheckinTemplateListItem::onEdit);
        connect(delete_button_, &QPushButton::clicked, this, &CheckinTemplateListItem::onDelete);
    }
    row->addWidget(open_button_, 0, Qt::AlignVCenter);
    LayOutCheckinRow(this, row, 8);
    connect(title_label_, &TLLabel::clicked, this, &CheckinTemplateListItem::onView);
    connect(open_button_, &QPushButton::clicked, this, &CheckinTemplateListItem::onView);
}

void CheckinTemplateListItem::SetEntry(const CheckInTplInfo &entry, int kind)
{
    entry_ = entry;
    kind_ = kind;
    // Passing false also clears a highlight left from an earlier title, as the label goes back to
    // plain text.
    SetTitle(entry.check_in_tpl_subject, false);
}

// Nothing is escaped here. With rich false a title such as "<b>x" is shown as typed; with rich
// true the caller must hand over finished markup.
void CheckinTemplateListItem::SetTitle(const QString &title, bool rich)
{
    title_ = title;
    rich_ = rich;
    // The format changes before the text does, so the new title is not read in the old one's
    // format.
    title_label_->setTextFormat(rich ? Qt::RichText : Qt::PlainText);
    WrapTitle();
}

void CheckinTemplateListItem::SetEditable(bool editable)
{
    if (edit_button_) {
        edit_button_->setVisible(editable);
        delete_button_->setVisible(editable);
    }
}

void CheckinTemplateListItem::WrapTitle()
{
    // Highlighted markup is shown as it is; wrapping would cut its tags.
    if (rich_) {
        title_label_->setText(title_);
        return;
    }
    // Measured from the row and 8 units narrower than the label that resizeEvent sets. At scale 1
    // an editable row 500 wide has a label of 420 and wraps at 412; a read-only one has 460 and
    // wraps at 452.
    const int width = this->width() - ScaleRounded(read_only_ ? 48 : 88, dpi_scale_);
    title_label_->setText(WrapWordsToWidth(title_, title_label_->font(), qMax(width, 1)));
}

// Adds only the two marks; the text in out_str and the returned bool both come from
// HighlightSearchMatches.
bool CheckinTemplateListItem::getHighlightStr(QString in_str, QString search_str, QString *out_str)
{
    // This list's own marks, with blanks inside the tags.
    return HighlightSearchMatches(in_str, search_str, QStringLiteral("< font color=#0599E9 >"),
                                  QStringLiteral("< /font >"), out_str);
}

void CheckinTemplateListItem::onEdit()
{
    emit SigEdit();
}

void CheckinTemplateListItem::onDelete()
{
    emit SigDelete();
}

void CheckinTemplateListItem::onView()
{
    emit SigView();
}

void CheckinTemplateListItem::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    // An editable row keeps back 80 units and a read-only one 40, as it has no edit and delete
    // buttons to fit in. These numbers and those in WrapTitle belong together: change one pair and
    // the other must follow, or the lines no longer fit the label. qMax guards against a negative
    // width.
    title_label_->setFixedWidth(qMax(0, event->size().width() - ScaleRounded(read_only_ ? 40 : 80, dpi_scale_)));
    // The row already has its new width here, so plain titles wrap to it; a highlighted title is
    // simply set again.
    WrapTitle();
}
