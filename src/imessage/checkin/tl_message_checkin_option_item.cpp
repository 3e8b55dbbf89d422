/*
 * Builds one option row in one of two forms, fixed at construction: a line edit with a delete
 * button, or a text view that grows with its content. The constructor creates the widgets of one
 * form and leaves the pointers of the other null, and the remaining methods test those pointers to
 * choose their path. In the read-only form, resizeEvent derives the height of the row from its
 * width.
 */
#include "tl_message_checkin_option_item.h"

#include "tl_dpi_scale.h"
#include "tl_line_edit.h"
#include "tl_text_highly_adaptive.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextDocument>

TLMessageCheckinOptionItem::TLMessageCheckinOptionItem(QWidget *parent, bool read_only)
    : BasicDpiAwareWidget<QWidget>(parent)
    , read_only_(read_only)
{
    const double s = dpi_scale_;
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (read_only) {
        text_view_ = new TLTextHighlyAdaptive(this);
        text_view_->SetFontPixelSizeScaled(14);
        text_view_->setStyleSheet(QStringLiteral("background-color: rgb(245, 245, 245);border: 1px; "
                                                 "border-color: rgb(219, 219, 219); border-radius: 6px;"));
        text_view_->SetFixedWidthScaled(500, false);
        row->addWidget(text_view_);
        // Leaving here keeps line_edit_ and delete_button_ null, which is how the other methods
        // recognise a read-only row.
        return;
    }
    line_edit_ = new TLLineEdit(this);
    line_edit_->setPlaceholderText(tr("Please enter the option"));
    line_edit_->SetMaxLength(256, true);
    QFont font = line_edit_->font();
    font.setPixelSize(ScaleTruncated(14, s));
    line_edit_->setFont(font);
    line_edit_->setFixedHeight(ScaleRounded(30, s));
    line_edit_->setStyleSheet(QStringLiteral(
        "background-color: rgb(245, 245, 245);border: 1px; border-color: rgb(219, 219, 219); border-radius: 6px; "
        "border-style: inset;padding-left:10px; padding-right:10px;"));
    delete_button_ = new QPushButton(this);
    delete_button_->setObjectName(QStringLiteral("close_group_icon"));
    delete_button_->setFixedSize(ScaleRounded(18, s), ScaleRounded(18, s));
    delete_button_->setFlat(true);
    delete_button_->setFocusPolicy(Qt::NoFocus);
    delete_button_->setCursor(Qt::PointingHandCursor);
    row->addWidget(line_edit_, 1);
    row->addSpacing(ScaleRounded(2, s));
    row->addWidget(delete_button_);
    // The click is only passed on as a signal; the row does not remove itself, so the listener has
    // to do it.
    connect(delete_button_, &QPushButton::clicked, this, &TLMessageCheckinOptionItem::SigDelete);
    connect(line_edit_, &TLLineEdit::SigTextIsExist, this, &TLMessageCheckinOptionItem::SigTextIsExist);
}

void TLMessageCheckinOptionItem::SetText(const QString &text)
{
    if (line_edit_)
        line_edit_->setText(text);
    else
        text_view_->SetShowText(text);
}

QString TLMessageCheckinOptionItem::Text() const
{
    return (line_edit_ ? line_edit_->text() : text_view_->toPlainText()).trimmed();
}

// Takes no arguments, so a timer can trigger it directly. A read-only row ignores the call.
void TLMessageCheckinOptionItem::onTimer()
{
    if (line_edit_)
        line_edit_->setFocus();
}

void TLMessageCheckinOptionItem::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    // Editable rows keep their fixed line height, and an empty text view is not measured.
    if (!text_view_ || Text().isEmpty())
        return;
    // The text is read first because it is set again below, once the new width is in place.
    const QString text = text_view_->toPlainText();
    text_view_->setFixedWidth(event->size().width());
    // The width must be set before the height is read, since wrapping decides the height. A 500
    // pixel wide row wraps its text at 494.
    text_view_->document()->setTextWidth(event->size().width() - 6);
    text_view_->SetShowText(text);
    // The cast drops the fraction before 5 is added: a document height of 40.6 gives 45. View and
    // row get the same height, so the text is not cut off by the row.
    const int height = static_cast<int>(text_view_->document()->size().height()) + 5;
    text_view_->setFixedHeight(height);
    setFixedHeight(height);
}
