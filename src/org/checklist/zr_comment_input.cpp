/*
 * Shows a small window-modal dialog for editing one comment and keeps at most one registered as
 * open. The static functions open, find and close it through g_open, and the OK button emits the
 * text before taking the same closing path as Cancel and the title bar. That path runs once for
 * each dialog and ends in deferred deletion, so callers must not delete the returned pointer or
 * keep it past closing.
 */
#include "zr_comment_input.h"

#include "tl_basic_button.h"

#include <QHBoxLayout>
#include <QPalette>
#include <QPointer>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// A QPointer turns null by itself if the dialog is destroyed another way, for instance together
// with its parent.
QPointer<ZR_CommentInput> g_open;

void WhiteText(QPushButton *button)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, Qt::white);
    button->setPalette(palette);
}

} // namespace

ZR_CommentInput *ZR_CommentInput::showCommentInput(const QString &comment, QWidget *parent)
{
    // An earlier dialog is closed first, and its unsaved text is dropped without an updateComment.
    closeCommentInput();
    g_open = new ZR_CommentInput(parent);
    g_open->SetTitle(tr("Comment"));
    g_open->edit_->setPlainText(comment);
    // setPlainText leaves the cursor at the start; moving it lets the user carry on after the
    // existing comment.
    if (!comment.isEmpty())
        g_open->edit_->moveCursor(QTextCursor::End);
    g_open->show();
    return g_open;
}

void ZR_CommentInput::closeCommentInput()
{
    if (g_open)
        g_open->onCloseWnd();
}

ZR_CommentInput *ZR_CommentInput::openDialog()
{
    return g_open;
}

ZR_CommentInput::ZR_CommentInput(QWidget *parent)
    : BasicDialog(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0), false, false)
    , edit_(new QTextEdit())
{
    const double scale = GetDpiScaleFactor();
    // Window-modal through the toolkit, which also takes the minimise button away.
    SetModality(Qt::WindowModal);
    // Changing window flags hides a visible widget, so this belongs here, before showCommentInput
    // calls show().
    setWindowFlags(windowFlags() | Qt::Window);
    HideMaxButton();
    SetScaledFixedSize(334, 240);

    QFont font = edit_->font();
    font.setPixelSize(qRound(14 * scale));
    edit_->setFont(font);
    edit_->setPlaceholderText(QObject::tr("Please enter information"));
    edit_->setAcceptRichText(false);
    edit_->setStyleSheet(QStringLiteral(
        "background-color: rgb(245, 245, 245);border: 1px; border-color: rgb(219, 219, 219); border-radius: "
        "6px;padding-left:5px; padding-top: 1px; padding-bottom: 1px; padding-right:0px;"));

    auto *ok = new BasicButton(QObject::tr("OK"), 0, 4);
    auto *cancel = new BasicButton(QObject::tr("Cancel"), 2, 4);
    for (BasicButton *button : {ok, cancel}) {
        WhiteText(button);
        button->setFixedWidth(ScaleTruncated(70, scale));
    }
    auto *bar = new QWidget();
    bar->setObjectName(QStringLiteral("infobtn_widget"));
    bar->setMaximumHeight(ScaleTruncated(50, scale));
    auto *row = new QHBoxLayout(bar);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    // The stretches 2, 1, 2 centre the pair of buttons: of 100 spare pixels, 40 go to each side
    // and 20 between them.
    row->addStretch(2);
    row->addWidget(cancel);
    row->addStretch(1);
    row->addWidget(ok);
    row->addStretch(2);

    auto *editBox = new QVBoxLayout();
    editBox->setContentsMargins(4, 4, 4, 4);
    editBox->addWidget(edit_);
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(ScaleTruncated(20, scale), 0, ScaleTruncated(20, scale), ScaleTruncated(10, scale));
    layout->addLayout(editBox);
    layout->addSpacing(ScaleTruncated(15, scale));
    layout->addWidget(bar);

    connect(ok, &QPushButton::clicked, this, &ZR_CommentInput::onOkBtnClicked);
    connect(cancel, &QPushButton::clicked, this, &ZR_CommentInput::onCloseWnd);
    connect(this, &BasicDialog::CloseWnd, this, &ZR_CommentInput::onCloseWnd);
}

ZR_CommentInput::~ZR_CommentInput() = default;

// Emits while the dialog is still registered. Empty text is sent as well, so OK can clear a
// comment. If a receiver closes or replaces the dialog, the onCloseWnd call that follows does
// nothing.
void ZR_CommentInput::onOkBtnClicked()
{
    emit updateComment(edit_->toPlainText());
    onCloseWnd();
}

void ZR_CommentInput::onCloseWnd()
{
    if (g_open != this)
        return;
    // Cleared before close(), so a CloseWnd raised while closing stops at the check above instead
    // of running this again.
    g_open = nullptr;
    close();
    // Deletion waits for the event loop because this slot may be running inside a click signal of
    // one of the dialog's own buttons.
    deleteLater();
}
