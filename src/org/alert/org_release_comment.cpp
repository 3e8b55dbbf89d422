/*
 * Builds and shows a window that asks for a release text and hands it over through SigChooseOk.
 * The constructor does all the set-up and shows the window last, so the caller connects to the
 * signal right after construction. Release reads the text, closes and then emits; Cancel and the
 * title bar's close just close, with no signal. Closing also schedules the deletion, so a caller
 * must not keep the pointer.
 */
#include "org_release_comment.h"

#include "tl_basic_button.h"
#include "tl_message_box_parts.h"
#include "tl_text_edit.h"
#include "tl_text_highly_adaptive.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Passed to the input as its maximum length.
constexpr int kReleaseInfoBytes = 100;
// Beside the text and what every box has: the input, its spacing and the
// shadow around the window.
constexpr int kBesideText = 150 + 10 + 2 * 30;

} // namespace

OrgReleaseComment::OrgReleaseComment(const QString &text, QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , textView(new TLTextHighlyAdaptive)
    , input(new TLTextEdit)
{
    const double scale = GetDpiScaleFactor();
    // Qt::Window makes this a top-level window although it has a parent. The flags and the
    // modality are set before showNormal, as a change of modality has no effect on a window
    // already on screen.
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetTitle(tr("Release Alert"));
    SetFrameFixedWidth(334);
    setAttribute(Qt::WA_DeleteOnClose);

    textView->SetFontPixelSizeScaled(14);
    textView->SetFixedWidthScaled(280, false);
    textView->setReadOnly(true);
    // The text names the alert's type, which can be of any length.
    ShowBoundedBoxHtml(textView, text, kBesideText);
    textView->setAlignment(Qt::AlignCenter);

    QFont font14 = input->font();
    font14.setPixelSize(ScaleTruncated(14, scale));
    input->setFont(font14);
    input->SetMaxLength(kReleaseInfoBytes);
    input->setPlaceholderText(tr("Please enter alert release information"));
    input->setFixedHeight(ScaleTruncated(150, scale));
    // Pasted text loses its formatting.
    input->setAcceptRichText(false);
    input->setStyleSheet(QStringLiteral(
        "background-color: rgb(245, 245, 245);color: rgb(102, 107, 113);border: 1px; border-color: rgb(219, 219, "
        "219); border-radius: 6px;padding-left:5px; padding-top: 1px; padding-bottom: 1px; padding-right:0px;"));

    auto *buttons = new QWidget;
    buttons->setFixedHeight(ScaleTruncated(44, scale));
    auto *row = new QHBoxLayout(buttons);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->setAlignment(Qt::AlignCenter);
    auto *cancel = new BasicButton(tr("Cancel"), 2, 4);
    auto *release = new BasicButton(tr("Release"), 0, 4);
    release->setObjectName(QStringLiteral("release_confirm_btn"));
    row->addStretch(2);
    row->addWidget(cancel);
    row->addStretch(1);
    row->addWidget(release);
    row->addStretch(2);

    QWidget *content = GetContentWidget();
    content->setContentsMargins(0, 0, 0, 0);
    auto *layout = new QVBoxLayout(content);
    layout->setSpacing(0);
    layout->setContentsMargins(ScaleTruncated(10, scale), 0, ScaleTruncated(10, scale), 0);
    layout->addWidget(textView, 0, Qt::AlignCenter);
    layout->addWidget(input);
    layout->addSpacing(ScaleTruncated(10, scale));
    layout->addWidget(buttons);
    // Ties the content to its size hint, so the height follows the length of the text above the
    // input.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(this, &BasicWidget::CloseWnd, this, &OrgReleaseComment::onSigCancel);
    connect(cancel, &QPushButton::clicked, this, &OrgReleaseComment::onSigCancel);
    connect(release, &QPushButton::clicked, this, &OrgReleaseComment::onSigOK);
    showNormal();
    activateWindow();
}

OrgReleaseComment::~OrgReleaseComment() = default;

void OrgReleaseComment::onSigOK()
{
    // Read before closing. Blank input becomes an empty string and is still emitted.
    const QString info = input->toPlainText().trimmed();
    // With WA_DeleteOnClose, close() deletes through the event loop, so the object still exists
    // for the emit below. Listeners run with the window already hidden.
    close();
    emit SigChooseOk(info);
}

void OrgReleaseComment::onSigCancel()
{
    close();
}
