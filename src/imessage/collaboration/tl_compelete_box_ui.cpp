/*
 * Lays out a fixed-size modal box with a message, a comment field and two buttons. Confirming only
 * emits the trimmed comment and leaves the box open, so the receiver has to close it; cancelling
 * closes it directly. Since closing also deletes the box, no pointer to it may be used afterwards.
 */
#include "tl_compelete_box_ui.h"

#include "tl_basic_button.h"
#include "tl_pain_text_edit.h"
#include "tl_text_highly_adaptive.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

TLCompeleteBoxUI::TLCompeleteBoxUI(QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , m_info(new TLTextHighlyAdaptive(this))
    , m_comment(new TLPainTextEdit(this))
    , m_cancel(new BasicButton(tr("Cancel"), 2, 2, this))
    , m_complete(new BasicButton(tr("Complete"), 0, 2, this))
{
    const double scale = GetDpiScale();
    setWindowFlags(windowFlags() | Qt::Window);
    // Every opening makes a new box: a closed one goes.
    setAttribute(Qt::WA_DeleteOnClose);
    SetModality(Qt::WindowModal);
    SetTitle(tr("Complete Task"));
    HideMaxButton();
    SetMinButtonVisible(false);
    m_info->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color: #656b70;"));
    m_info->SetFontPixelSizeScaled(14);
    m_info->SetFixedWidthScaled(350, false);
    m_comment->SetMaxLength(512);
    m_comment->SetFontPixelSizeScaled(14);
    m_comment->setStyleSheet(QStringLiteral(
        "background-color: rgb(245, 245, 245);border: 1px; border-color: rgb(219, 219, 219); border-radius: 6px;"
        "padding-left:5px; padding-top: 1px; padding-bottom: 1px; padding-right:0px;"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(2);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    buttons->addWidget(m_complete);
    buttons->addStretch(2);
    auto *column = new QVBoxLayout(GetContentWidget());
    column->setContentsMargins(ScaleTruncated(20, scale), ScaleTruncated(5, scale), ScaleTruncated(20, scale),
                               ScaleTruncated(10, scale));
    column->setSpacing(0);
    column->addWidget(m_info);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addWidget(m_comment);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addLayout(buttons);
    // The title bar's close and the Cancel button share one path, so neither emits SigCompelete.
    connect(this, &BasicWidget::CloseWnd, this, &TLCompeleteBoxUI::onCancel);
    connect(m_cancel, &BasicButton::clicked, this, &TLCompeleteBoxUI::onCancel);
    connect(m_complete, &BasicButton::clicked, this, &TLCompeleteBoxUI::onComplete);
}

TLCompeleteBoxUI::~TLCompeleteBoxUI() = default;

void TLCompeleteBoxUI::SetInfoText(const QString &text)
{
    m_info->setHtml(text);
    // The text goes in first because the frame height is computed from the message view's height.
    // That height is unscaled again before 270 is added for the rest: 60 pixels at scale 1.5 give
    // 40, so the frame is 310 high. The width of 390 is the 350 of the text plus a margin of 20 on
    // each side.
    SetFrameFixedSize(390, int(m_info->height() / GetDpiScale()) + 270);
}

void TLCompeleteBoxUI::SetPlaceholderText(const QString &text)
{
    m_comment->setPlaceholderText(text);
}

void TLCompeleteBoxUI::SetCompleteButtonText(const QString &text)
{
    m_complete->setText(text);
}

void TLCompeleteBoxUI::onComplete()
{
    // A comment of blanks alone arrives as an empty string, and the signal is sent all the same.
    emit SigCompelete(m_comment->toPlainText().trimmed());
}

void TLCompeleteBoxUI::onCancel()
{
    close();
}
