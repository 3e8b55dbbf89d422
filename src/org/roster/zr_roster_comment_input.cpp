/*
 * Asks for a free-text comment in a small dialog, of which one at a time is current. Send emits
 * the text through updateComment and then closes; Cancel and the title bar go straight to
 * onCloseWnd, which clears g_open and has the dialog deleted.
 */
#include "zr_roster_comment_input.h"

#include "tl_basic_button.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Turns null by itself when the dialog is destroyed another way, for instance along with its
// parent.
QPointer<ZR_RosterCommentInput> g_open;

} // namespace

ZR_RosterCommentInput *ZR_RosterCommentInput::open(QWidget *parent)
{
    // A dialog still open is closed first, and its text is dropped without updateComment.
    if (g_open)
        g_open->onCloseWnd();
    g_open = new ZR_RosterCommentInput(parent);
    g_open->edit_->clear();
    g_open->show();
    return g_open;
}

// Null when no dialog is open.
ZR_RosterCommentInput *ZR_RosterCommentInput::openDialog()
{
    return g_open;
}

ZR_RosterCommentInput::ZR_RosterCommentInput(QWidget *parent)
    : BasicDialog(parent, false, true, true, DefaultDialogMetrics(), false, false)
    , edit_(new QTextEdit())
{
    const double scale = GetDpiScale();
    auto scaled = [scale](int value) { return ScaleTruncated(value, scale); };
    SetMinButtonVisible(false);
    HideMaxButton();
    SetScaledFixedSize(334, 240);
    setWindowModality(Qt::WindowModal);
    setWindowFlags(windowFlags() | Qt::Window);
    SetTitle(tr("Extra Information"));

    // Pasted text loses its formatting, in line with the plain text that is sent.
    edit_->setAcceptRichText(false);
    QFont font = edit_->font();
    font.setPixelSize(scaled(14));
    edit_->setFont(font);
    edit_->setPlaceholderText(tr("Please enter information"));
    edit_->setStyleSheet(QStringLiteral("background-color: rgb(245, 245, 245);border: 1px; border-color: rgb(219, 219, "
                                        "219); border-radius: 6px;padding-left:5px; padding-top: 1px; padding-bottom: "
                                        "1px; "));

    auto *cancel = new BasicButton(tr("Cancel"), 2, 4);
    auto *send = new BasicButton(tr("Send"), 0, 4);
    auto *buttons = new QWidget();
    buttons->setStyleSheet(QStringLiteral("border:none;"));
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(2);
    row->addWidget(cancel);
    row->addStretch(1);
    row->addWidget(send);
    row->addStretch(2);

    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(scaled(20), scaled(5), scaled(20), scaled(10));
    layout->addWidget(edit_);
    layout->addSpacing(scaled(10));
    layout->addWidget(buttons);

    connect(send, &QPushButton::clicked, this, &ZR_RosterCommentInput::onOkBtnClicked);
    connect(cancel, &QPushButton::clicked, this, &ZR_RosterCommentInput::onCloseWnd);
    connect(this, &BasicDialog::CloseWnd, this, &ZR_RosterCommentInput::onCloseWnd);
}

ZR_RosterCommentInput::~ZR_RosterCommentInput() = default;

void ZR_RosterCommentInput::onOkBtnClicked()
{
    // Emitted before closing, and for an empty text too.
    emit updateComment(edit_->toPlainText());
    onCloseWnd();
}

void ZR_RosterCommentInput::onCloseWnd()
{
    // Just the current dialog may clear the pointer, so a late call from an older one leaves its
    // successor registered.
    if (g_open == this)
        g_open = nullptr;
    close();
    // Deletion waits for the event loop, because this runs inside a signal of the dialog's own
    // button.
    deleteLater();
}
