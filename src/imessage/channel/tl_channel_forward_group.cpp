/*
 * Runs the dialog in which the user chooses one group to forward to and may add a comment.
 * onGetNoticeForwardList() fills the list, a click on a row's radio button unlocks sending, and
 * onSendInfo() closes the window and emits the group id with the comment. Sending and cancelling
 * both end in deleteLater(), so the dialog must be created with new and its pointer not used
 * afterwards.
 */
#include "tl_channel_forward_group.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_basic_dpi_aware_layout.h"
#include "tl_channel_forward_group_item.h"
#include "tl_character_filter.h"
#include "tl_forward_group_list.h"
#include "tl_log_line.h"
#include "tl_subscribe_searching_ui.h"
#include "tl_text_edit.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTimer>

TLChannelForwardGroup::TLChannelForwardGroup(QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0), false)
    , list_(new TLForwardGroupList(GetContentWidget()))
    , send_button_(new BasicButton(tr("Send"), 0, 4, GetContentWidget()))
    , comment_edit_(new TLTextEdit(GetContentWidget()))
    , search_box_(new TLSubscribeSearchingUI(GetContentWidget()))
{
    const double s = dpi_scale_;
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetTitle(tr("Forward to"));
    SetFrameFixedSize(450, 600);
    send_button_->SetEnabled(false);

    QFont labelFont(font());
    labelFont.setPixelSize(ScaleTruncated(14, s));
    comment_edit_->setFont(labelFont);
    comment_edit_->SetMaxLength(200);
    comment_edit_->setPlaceholderText(tr("Please enter comments"));
    comment_edit_->setFixedHeight(ScaleTruncated(150, s));
    comment_edit_->hide();
    comment_edit_->setStyleSheet(QStringLiteral(
        "background-color: rgb(245, 245, 245);color: rgb(102, 107, 113);border: 1px; border-color: rgb(219, 219, 219); "
        "border-radius: 6px;padding-left:5px; padding-top: 1px; padding-bottom: 1px; padding-right:0px;"));
    // Routes the editor's key presses through eventFilter(), which keeps Enter from starting a new
    // line.
    comment_edit_->installEventFilter(this);

    search_box_->SetScaledContentsMargins(10, 0, 10, 0);

    auto *layout = new BasicDpiAwareLayout<QVBoxLayout>(GetContentWidget());
    layout->setSpacing(0);
    layout->SetScaledContentsMargins(20, 5, 20, 10);
    layout->addWidget(search_box_, 0, Qt::AlignTop);
    layout->addSpacing(ScaleTruncated(2, s));
    layout->addWidget(list_);
    layout->addWidget(comment_edit_);
    layout->addSpacing(ScaleTruncated(10, s));
    layout->addWidget(send_button_, 0, Qt::AlignHCenter);

    // Closing through the window frame takes the cancel path, so the dialog is destroyed in that
    // case too.
    connect(this, &BasicWidget::CloseWnd, this, &TLChannelForwardGroup::onCancel);
    connect(send_button_, &QPushButton::clicked, this, &TLChannelForwardGroup::onSendInfo);
    connect(comment_edit_, &QTextEdit::textChanged, this, &TLChannelForwardGroup::onTextChanged);
    connect(search_box_, &TLSubscribeSearchingUI::SigSearchingInfo, this, &TLChannelForwardGroup::onSearchingInfo);
}

TLChannelForwardGroup::~TLChannelForwardGroup() = default;

void TLChannelForwardGroup::SetForwardMode(quint8 mode)
{
    // Only mode 0 offers a comment. The mode is read when a row is clicked and again on sending,
    // so set it before the user can choose; changing it does not update a comment box already on
    // screen.
    forward_mode_ = mode;
}

void TLChannelForwardGroup::onGetNoticeForwardList()
{
    QList<AllGroupInfo> groups;
    BLLController *controller = BLLController::GetInstance();
    controller->BllGetAllGroupList(&groups);
    for (const AllGroupInfo &group : qAsConst(groups)) {
        // Declared inside the loop so that each group starts with a fresh state and nothing
        // carries over from the one before.
        MessageGroupStateInfoStruct state;
        controller->BllGetNoticeGroupStateInfo(quint64(group.group_id), &state);
        if (state.extended_group_type == 1)
            continue;
        // Subtype 9 is left out only for role 0; a user with role 1 in such a group still gets the
        // row. The test above drops its groups whatever the role.
        if (state.role_type == 0 && state.group_subtype == 9)
            continue;
        AddRow(group);
    }
    // Only the final order can be seen, so the rows are sorted once.
    list_->SortRows();
}

void TLChannelForwardGroup::AddRow(const AllGroupInfo &group)
{
    // No row may come back, and then there is nothing to connect. The clicked signal fires on user
    // action but not on setChecked(), so buttons unchecked from code do not re-enter onCheckBox()
    // and disable sending.
    if (TLChannelForwardGroupItem *row = list_->AddGroup(group))
        connect(row->RadioButton(), &QRadioButton::clicked, this, &TLChannelForwardGroup::onCheckBox);
}

QList<TLChannelForwardGroupItem *> TLChannelForwardGroup::Rows() const
{
    return list_->Rows();
}

void TLChannelForwardGroup::onCheckBox(bool checked)
{
    // Without a choice there is nothing to send. The comment box is only hidden, so text already
    // typed is still there when a row is chosen again.
    if (!checked) {
        send_button_->SetEnabled(false);
        comment_edit_->hide();
        return;
    }
    if (forward_mode_ == 0)
        comment_edit_->show();
    send_button_->SetEnabled(true);
    // sender() identifies the clicked button only while a signal is being delivered; a direct call
    // to this slot would pass null.
    list_->KeepOnlyChoice(qobject_cast<QRadioButton *>(sender()));
    // Showing the comment box changes the space left for the list, so the scroll waits until the
    // layout has had a chance to settle and the bar's range is current.
    QTimer::singleShot(10, this, &TLChannelForwardGroup::onShowCheckItem);
}

void TLChannelForwardGroup::onShowCheckItem()
{
    const QList<TLChannelForwardGroupItem *> visible = list_->Rows(true);
    // Also guards the division by the row count below.
    if (visible.isEmpty())
        return;
    // If none of these rows is checked, position stays 0 and the list scrolls near its top.
    int position = 0;
    for (int index = 0; index < visible.size(); ++index) {
        if (visible.at(index)->RadioButton()->isChecked()) {
            position = index;
            break;
        }
    }
    QScrollBar *bar = list_->verticalScrollBar();
    // Aims at the middle of the row as a share of the scroll range. With 10 rows and a maximum of
    // 400, the third row gives 2.5 * 400 / 10 = 100.
    bar->setValue(static_cast<int>((position + 0.5) * bar->maximum() / visible.size()));
}

void TLChannelForwardGroup::onSearchingInfo(QString searched_text)
{
    list_->Search(searched_text);
    // Once the search is cleared, the list returns to the chosen row, which the search may have
    // moved out of view.
    if (searched_text.isEmpty())
        onShowCheckItem();
}

bool TLChannelForwardGroup::isEmojiCharacter(QChar codePoint)
{
    // Line breaks count as unwanted as well, because pasted text does not pass through the Enter
    // check in eventFilter(). Pasting "a\nb" leaves "ab".
    return IsFilteredSymbol(codePoint) || codePoint == QLatin1Char('\n');
}

void TLChannelForwardGroup::onTextChanged()
{
    const QString text = comment_edit_->toPlainText();
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!isEmojiCharacter(c))
            kept.append(c);
    }
    // Characters are only ever removed, so equal sizes mean nothing changed. Returning here spares
    // the user's cursor position and undo history, which setPlainText() would reset.
    if (kept.size() == text.size())
        return;
    // Every such character goes in one pass; one per change signal would
    // recurse once per character.
    const QSignalBlocker blocker(comment_edit_);
    comment_edit_->setPlainText(kept);
    // setPlainText() puts the cursor at the start, where further typing would land in front of the
    // existing text.
    comment_edit_->moveCursor(QTextCursor::End);
}

bool TLChannelForwardGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == comment_edit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return is the main key and Enter the one on the keypad; returning true swallows the
        // press before the editor sees it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return BasicWidget::eventFilter(watched, event);
}

void TLChannelForwardGroup::onSendInfo()
{
    close();
    const TLChannelForwardGroupItem *chosen = list_->ChosenRow();
    // With no row chosen, or a group id of 0, the dialog just closes and no signal is emitted.
    if (chosen && chosen->group_id != 0) {
        // Trimming turns a comment made only of spaces into an empty one.
        const QString comment = forward_mode_ == 0 ? comment_edit_->toPlainText().trimmed() : QString();
        // Membership is checked again at this point because the list was filled earlier and the
        // group may have gone while the dialog was open.
        if (TLForwardGroupList::IsUsersGroup(qint64(chosen->group_id))) {
            TL_LOG_INFO << "forward to group" << chosen->group_id;
            emit SigSendInfo(chosen->group_id, comment);
        } else {
            TL_LOG_INFO << "the chosen group is gone" << chosen->group_id;
        }
    }
    // Deletion is deferred because this slot runs inside the clicked signal of the send button, a
    // child that would be destroyed along with the dialog.
    deleteLater();
}

void TLChannelForwardGroup::onCancel()
{
    close();
    // Ends the dialog the same way as onSendInfo() but emits nothing, so a listener on SigSendInfo
    // does not learn of the cancel.
    deleteLater();
}
