/*
 * Runs the common part of a group details dialog: filling the fields, changing mute and alias,
 * deleting the group and loading its member file. onDetailInitial stores the state first and then
 * lets the subclass lay out its part, which may start the member file fetch. Requests go to
 * BLLController, which returns a request id at once and the result later by signal; the id is kept
 * per group until a result with the same id arrives. Mute and alias travel in one settings
 * request, so changing either sends both. Every accepted close ends in closeEvent, which makes the
 * subclass forget the dialog and schedules its destruction.
 */
#include "tl_group_details_dialog.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_self_adaptive_text_label.h"
#include "tl_download_wait.h"
#include "tl_dpi_scale.h"
#include "tl_group_member_table.h"
#include "tl_line_edit_ex.h"
#include "tl_log_line.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_settings_widgets.h"
#include "tl_text_helpers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// Only marked for extraction here; tr(kOffline) translates it at the moment it is shown. The
// context must stay equal to the class name, or tr will not find the translation.
const char kOffline[] = QT_TRANSLATE_NOOP("TLGroupDetailsDialog", "Network unavailable, please check your network settings.");
// Counted in UTF-8 bytes, not characters: 64 ASCII letters fit, but only 21 characters of three
// bytes each (63 bytes).
constexpr int kAliasBytes = 64;
constexpr int kNameWidth = 270;

// The fixed width makes the values of all rows start in the same column, whatever the length of
// the caption.
QLabel *NewCaption(const QString &text, QWidget *parent)
{
    QLabel *label = NewSettingsLabel(text, 14, parent);
    label->setFixedWidth(ScaleTruncated(150, GetDpiScaleFactor()));
    return label;
}

QLabel *NewValueLabel(QWidget *parent)
{
    QLabel *label = NewSettingsLabel(QString(), 12, parent);
    label->setStyleSheet(QStringLiteral("color: rgb(84, 84, 84);"));
    return label;
}

} // namespace

// The subclass supplies the texts. The callback given to the wait calls a pure virtual method, so
// it must not run before the subclass is fully constructed.
TLGroupDetailsDialog::TLGroupDetailsDialog(const Texts &texts, QWidget *parent)
    : BasicDialog(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , m_texts(texts)
    , m_memberWait(new TLDownloadWait(this, [this] { ShowMembersFailed(); }, TLDownloadWait::Notice::ByTheView))
    , m_layout(new QVBoxLayout(GetContentWidget()))
{
    const double scale = GetDpiScale();
    setWindowFlags(windowFlags() | Qt::Window);
    // Opened from the messaging window, it must not sink below it.
    KeepAboveOwner();
    setFocusPolicy(Qt::ClickFocus);
    SetTitle(texts.title);
    HideMaxButton();
    SetTitleIconVisible(false);
    QWidget *content = GetContentWidget();

    m_name = NewValueLabel(content);
    m_id = NewValueLabel(content);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(NewCaption(texts.nameCaption, content));
    nameRow->addWidget(m_name);
    nameRow->addStretch();
    auto *idRow = new QHBoxLayout;
    idRow->addWidget(NewCaption(texts.idCaption, content));
    idRow->addWidget(m_id);
    idRow->addStretch();

    m_mute = NewThemedSwitch(content);
    // Set before the signals are connected, so onMuteStateChanged does not run for it; the
    // explanation is therefore given the matching unmuted text by hand.
    m_mute->setChecked(false);
    m_muteExplanation = NewSettingsLabel(texts.unmuted, 12, content);
    m_muteExplanation->setObjectName(QStringLiteral("explain"));
    auto *muteRow = new QHBoxLayout;
    muteRow->setSpacing(0);
    muteRow->setContentsMargins(0, 0, 0, 0);
    muteRow->addWidget(NewCaption(tr("Mute Notifications"), content));
    muteRow->addWidget(m_mute);
    muteRow->addStretch();
    auto *muteBlock = new QVBoxLayout;
    muteBlock->setSpacing(ScaleTruncated(5, scale));
    muteBlock->addLayout(muteRow);
    muteBlock->addWidget(m_muteExplanation);

    m_aliasButton = new BasicDpiAwareWidget<QPushButton>(content);
    m_aliasButton->setFocusPolicy(Qt::NoFocus);
    m_aliasButton->setIcon(QIcon(QPixmap(QStringLiteral(":/message/report_alert_item_edit.png"))
                                     .scaledToWidth(ScaleTruncated(18, scale), Qt::SmoothTransformation)));
    m_aliasButton->setIconSize(QSize(ScaleTruncated(18, scale), ScaleTruncated(18, scale)));
    m_aliasButton->setFixedSize(ScaleTruncated(20, scale), ScaleTruncated(20, scale));
    m_aliasButton->setFlat(true);
    m_aliasButton->setCursor(Qt::PointingHandCursor);
    m_aliasButton->setStyleSheet(QStringLiteral("border: none;"));
    SetRichTextToolTip(m_aliasButton, tr("Edit"));

    m_aliasLabel = new BasicSelfAdaptiveTextLabel(content);
    QFont aliasFont = m_aliasLabel->font();
    aliasFont.setPixelSize(12);
    m_aliasLabel->SetScaledFont(aliasFont);
    m_aliasLabel->setStyleSheet(QStringLiteral("color: rgb(84, 84, 84); border: none; background-color: white;"));
    m_aliasLabel->setMaximumWidth(ScaleTruncated(280, scale));
    // The label is as wide as its text: no margin inside, so a short alias stays on one line.
    m_aliasLabel->document()->setDocumentMargin(0);

    // The editor takes the edit button as an argument, so the button has to be created before it.
    m_aliasEditor = new QLineEditEx(m_aliasButton, content);
    m_aliasEditor->SetMaximumLength(kAliasBytes, LengthUnit::Utf8Bytes);
    m_aliasEditor->SetEmojiFilterEnabled(true);
    m_aliasEditor->setFixedSize(ScaleRounded(310, scale), ScaleRounded(30, scale));
    m_aliasEditor->SetReadOnlyLook(true);
    m_aliasEditor->setFrame(false);
    QFont editorFont = m_aliasEditor->font();
    editorFont.setPixelSize(12);
    m_aliasEditor->SetScaledFont(editorFont);
    // Label and editor share the row and take turns: the label shows the alias, and the editor
    // appears only while it is being changed.
    m_aliasEditor->hide();

    auto *aliasRow = new QHBoxLayout;
    aliasRow->addWidget(NewCaption(texts.aliasCaption, content), 0, Qt::AlignTop);
    aliasRow->addWidget(m_aliasLabel, 0, Qt::AlignVCenter);
    aliasRow->addWidget(m_aliasEditor, 0, Qt::AlignTop);
    aliasRow->addSpacing(ScaleTruncated(5, scale));
    aliasRow->addWidget(m_aliasButton, 0, Qt::AlignVCenter);
    aliasRow->addStretch();

    m_layout->setSpacing(0);
    m_layout->setContentsMargins(ScaleTruncated(20, scale), ScaleTruncated(20, scale), ScaleTruncated(20, scale),
                                 ScaleTruncated(10, scale));
    m_layout->addLayout(nameRow);
    m_layout->addSpacing(ScaleTruncated(15, scale));
    m_layout->addLayout(idRow);
    m_layout->addSpacing(ScaleTruncated(15, scale));
    m_layout->addLayout(muteBlock);
    m_layout->addSpacing(ScaleTruncated(15, scale));
    m_layout->addLayout(aliasRow);
    m_layout->addSpacing(ScaleTruncated(15, scale));

    connect(m_aliasButton, &QPushButton::clicked, this, &TLGroupDetailsDialog::onMyAliasButton);
    connect(m_aliasEditor, &QLineEditEx::SigCursorPositionChanged, this, &TLGroupDetailsDialog::onCursorPositionChanged);
    connect(m_aliasEditor, &QLineEdit::returnPressed, this, &TLGroupDetailsDialog::onMyAliasSave);
    // QCheckBox emits clicked for a user's click but not for setChecked, while stateChanged
    // follows both. So only a click sends a request, and putting the switch back in code still
    // updates the explanation without sending another one.
    connect(m_mute, &QCheckBox::clicked, this, &TLGroupDetailsDialog::onMuteCheckbox);
    connect(m_mute, &QCheckBox::stateChanged, this, &TLGroupDetailsDialog::onMuteStateChanged);
    connect(this, &BasicDialog::CloseWnd, this, &TLGroupDetailsDialog::onCloseDlg);
    // The controller is a single shared instance, so its signals also bring results for other
    // groups and other requests. Each slot compares the group or request id before it acts on the
    // content.
    BLLController *bll = BLLController::GetInstance();
    connect(bll, &BLLController::SigCallbackNoticeGroupDeleteRes, this, &TLGroupDetailsDialog::onSigCallbackNoticeGroupDeleteRes);
    connect(bll, &BLLController::SigCallbackDownloadNoticeGroupMemberStatus, this,
            &TLGroupDetailsDialog::onSigCallbackDownloadNoticeGroupMemberStatus);
    connect(bll, &BLLController::SigCallbackNoticeGroupSettingRes, this, &TLGroupDetailsDialog::onSigCallbackNoticeGroupSettingRes);
    connect(bll, &BLLController::SigCallbackNoticeGroupRemove, this, &TLGroupDetailsDialog::onCallbackNoticeGroupRemove);
    connect(bll, &BLLController::SigCallbackNoticeGroupModifyInfo, this, &TLGroupDetailsDialog::onCallbackNoticeGroupModifyInfo);
}

void TLGroupDetailsDialog::onDetailInitial(const MessageGroupStateInfoStruct &state)
{
    TL_LOG_INFO << "onDetailInitial: " << state.group_id;
    // Must be worked out before m_groupId and m_state are overwritten below. If the same group
    // arrives with its list timestamp changed from 100 to 200, the file is fetched again; if only
    // its name changed, refetch stays false.
    const bool refetch = state.group_id != m_groupId || state.member_list_timestamp != m_state.member_list_timestamp;
    if (state.group_id != m_groupId)
        m_memberFileAskedAgain = false;
    QFont nameFont = QApplication::font();
    nameFont.setPixelSize(ScaleTruncated(12, GetDpiScale()));
    m_name->setText(ElideTextToWidth(state.group_name, ScaleTruncated(kNameWidth, GetDpiScale()), nameFont));
    SetRichTextToolTip(m_name, state.group_name);
    m_id->setText(QStringLiteral("%1").arg(state.group_id));
    // Refilled only when the alias differs from the one shown, so a refresh that brings the same
    // alias does not overwrite what the user is typing.
    if (m_aliasLabel->toPlainText() != state.nick_name) {
        m_aliasEditor->SetTextFromStart(state.nick_name);
        m_aliasLabel->SetText(state.nick_name);
        SetRichTextToolTip(m_aliasLabel, state.nick_name);
    }
    // Emits stateChanged if the value differs, which updates the explanation, but not clicked, so
    // filling the dialog sends no settings request.
    m_mute->setChecked(state.mute_property != 0);
    m_groupId = state.group_id;
    m_state = state;
    // Comes after the new state is stored, because FetchMemberFile builds its query from m_groupId
    // and m_state.
    ApplyState(state, refetch);
    TL_LOG_INFO << "onDetailInitial: exit";
}

// Status 0 means the file is already there and is read at once. Status 1 means it is still being
// downloaded: the view shows loading until the download signal arrives or the wait runs out. Any
// other status leaves the view unchanged.
void TLGroupDetailsDialog::FetchMemberFile()
{
    BllNoticeGroupMembersFilePathStructOut out;
    BLLController::GetInstance()->BllGetNoticeGroupMembersFilePath(
        BllGetNoticeGroupMembersFilePathStructIn{qint64(m_groupId), qint64(m_state.member_list_timestamp),
                                                 m_state.member_list_url},
        &out);
    if (out.file_status == 0) {
        ReadMemberFile(out.file_path);
    } else if (out.file_status == 1) {
        ShowMembersLoading(true);
        // The end of the download may never be reported: the wait is bounded.
        m_memberWait->Begin();
    }
}

// Takes the same path as the first fetch. It does not reset m_memberFileAskedAgain, which is
// cleared only when another group is shown.
void TLGroupDetailsDialog::RetryMemberFile()
{
    FetchMemberFile();
}

// Reached both directly from FetchMemberFile and from the download signal, so it stops the wait
// itself. The reader also receives the query for the same file and the flag that is kept between
// calls. A result that is neither Read nor Failed leaves the view as it is.
void TLGroupDetailsDialog::ReadMemberFile(const QString &path)
{
    m_memberWait->stop();
    QList<GroupMemberEntry> members;
    const BllGetNoticeGroupMembersFilePathStructIn again{qint64(m_groupId), qint64(m_state.member_list_timestamp),
                                                         m_state.member_list_url};
    switch (GroupMemberTable::ReadMemberFile(path, &m_memberFileAskedAgain, again, &members)) {
    case GroupMemberTable::FileRead::Read:
        ShowMembers(members);
        break;
    case GroupMemberTable::FileRead::Failed:
        ShowMembersFailed();
        break;
    default:
        break;
    }
}

void TLGroupDetailsDialog::onSigCallbackDownloadNoticeGroupMemberStatus(BllNoticeGroupMembersFilePathStructOut out_tmp)
{
    TL_LOG_DEBUG << m_groupId << out_tmp.file_path;
    if (out_tmp.group_id != m_groupId)
        return;
    TL_LOG_INFO << "onSigCallbackDownloadNoticeGroupMemberStatus: " << out_tmp.file_status;
    // The wait is stopped as soon as a result for this group is in, so that its time limit cannot
    // bring up the failure view afterwards. Loading ends before the file is read, because reading
    // may switch to the list or the failure view.
    m_memberWait->stop();
    ShowMembersLoading(false);
    if (out_tmp.file_status == 0)
        ReadMemberFile(out_tmp.file_path);
}

// Qt passes 0 for unchecked and 2 for checked, hence the comparison with 0.
void TLGroupDetailsDialog::onMuteStateChanged(int state)
{
    m_muteExplanation->setText(state != 0 ? m_texts.muted : m_texts.unmuted);
}

// Takes the value delivered by clicked, which is already the new state. If the switch was off, a
// click delivers true and this sets it back to false.
void TLGroupDetailsDialog::PutMuteBack(bool checked)
{
    m_mute->setChecked(!checked);
}

void TLGroupDetailsDialog::RestorePointer()
{
    setCursor(Qt::ArrowCursor);
}

// For a request that got no id, so no result will follow. The subclass's texts decide whether the
// user sees the specific failure or the network notice.
void TLGroupDetailsDialog::ShowRefusal(const QString &failure)
{
    ShowMessageBox(tr("Notification"), m_texts.refusalShowsFailure ? failure : tr(kOffline));
}

// The switch has already toggled when this runs, so each early return must put it back, or it
// would show a setting that was never sent.
void TLGroupDetailsDialog::onMuteCheckbox(bool checked)
{
    if (m_pendingMute.contains(m_groupId)) {
        PutMuteBack(checked);
        return;
    }
    const QString alias = m_aliasEditor->text().trimmed();
    // The request carries the alias along with the mute flag, so an empty alias must not go out
    // with it. The click is undone and the editor gets the stored alias back.
    if (alias.isEmpty()) {
        PutMuteBack(checked);
        m_aliasEditor->SetTextFromStart(m_state.nick_name.trimmed());
        return;
    }
    if (!IsClientOnline()) {
        PutMuteBack(checked);
        ShowMessageBox(tr("Notification"), tr(kOffline));
        return;
    }
    setCursor(Qt::WaitCursor);
    BllNoticeGroupSettingStructIn in;
    in.group_id = qint64(m_groupId);
    in.nick_name = alias;
    in.mute_flag = checked;
    quint64 seqId = 0;
    BLLController::GetInstance()->BllNoticeGroupSetting(in, &seqId);
    TL_LOG_DEBUG << "onMuteCheckbox: " << seqId;
    // A non-zero id means the request was accepted: the wait cursor stays until
    // onSigCallbackNoticeGroupSettingRes. With 0 no result will come, so the cursor and the switch
    // are restored here.
    if (seqId != 0) {
        m_pendingMute.insert(m_groupId, seqId);
        return;
    }
    RestorePointer();
    PutMuteBack(checked);
    ShowRefusal(tr("Sorry, failed to mute notifications."));
}

// Swaps the label and its button for the editor with all text selected, so typing replaces the
// alias. Pressing Enter ends the editing through onMyAliasSave.
void TLGroupDetailsDialog::onMyAliasButton()
{
    m_aliasButton->hide();
    m_aliasLabel->hide();
    m_aliasEditor->show();
    m_aliasEditor->SetReadOnlyLook(false);
    m_aliasEditor->setFrame(true);
    m_aliasEditor->selectAll();
    m_aliasEditor->setFocus();
}

// Puts the cursor back to its old position, limited to the end of the text. With 5 characters left
// and an old position of 8, it goes to 5.
void TLGroupDetailsDialog::onCursorPositionChanged(int oldPos, int newPos)
{
    Q_UNUSED(newPos)
    m_aliasEditor->setCursorPosition(m_aliasEditor->text().size() < oldPos ? m_aliasEditor->text().size() : oldPos);
}

// Undoes an alias that was shown ahead of its result. It relies on m_state.nick_name still holding
// the previous alias, which onMyAliasSave leaves untouched.
void TLGroupDetailsDialog::ShowStoredAlias()
{
    const QString old = m_state.nick_name.trimmed();
    m_aliasEditor->SetTextFromStart(old);
    m_aliasLabel->SetText(old);
    SetRichTextToolTip(m_aliasLabel, old);
}

// Leaves edit mode first, whatever happens next, so each return below only has to show the label
// again.
void TLGroupDetailsDialog::onMyAliasSave()
{
    m_aliasButton->show();
    m_aliasEditor->hide();
    m_aliasEditor->SetReadOnlyLook(true);
    m_aliasEditor->setFrame(false);
    m_aliasEditor->deselect();
    // Both sides are trimmed, so adding or removing spaces at the ends does not count as a change
    // and sends nothing.
    const QString now = m_aliasEditor->text().trimmed();
    const QString old = m_state.nick_name.trimmed();
    if (now == old || m_pendingAlias.contains(m_groupId)) {
        m_aliasLabel->show();
        return;
    }
    if (now.isEmpty()) {
        m_aliasEditor->SetTextFromStart(old);
        m_aliasLabel->show();
        return;
    }
    if (!IsClientOnline()) {
        ShowMessageBox(tr("Notification"), tr(kOffline));
        m_aliasEditor->SetTextFromStart(old);
        m_aliasLabel->show();
        return;
    }
    TL_LOG_INFO << "onMyAliasSave";
    // The new alias is shown before the service has answered. m_state keeps the old one until
    // then, so a refusal or a failed result can restore it.
    m_aliasLabel->SetText(now);
    SetRichTextToolTip(m_aliasLabel, now);
    m_aliasLabel->show();
    setCursor(Qt::WaitCursor);
    BllNoticeGroupSettingStructIn in;
    in.group_id = qint64(m_groupId);
    in.nick_name = now;
    // The request sets both values, so the current mute state goes along to keep a change of alias
    // from altering it.
    in.mute_flag = m_mute->isChecked();
    quint64 seqId = 0;
    BLLController::GetInstance()->BllNoticeGroupSetting(in, &seqId);
    TL_LOG_INFO << "onMyAliasSave: " << seqId;
    if (seqId != 0) {
        m_pendingAlias.insert(m_groupId, seqId);
        return;
    }
    RestorePointer();
    ShowStoredAlias();
    ShowRefusal(tr("Sorry, failed to set alias."));
}

void TLGroupDetailsDialog::onSigCallbackNoticeGroupSettingRes(tagCallbackCommonRes res)
{
    TL_LOG_INFO << "onSigCallbackNoticeGroupSettingRes" << res.result << res.res_seq_id;
    RestorePointer();
    // The id must match as well as the group, since the mute and alias requests are answered
    // through the same signal.
    if (m_pendingMute.contains(m_groupId) && m_pendingMute.value(m_groupId) == res.res_seq_id) {
        m_pendingMute.remove(m_groupId);
        if (res.result != 1) {
            // Goes back by flipping the switch. This updates the explanation through stateChanged,
            // but sends no new request because clicked is not emitted.
            m_mute->setChecked(!m_mute->isChecked());
            ShowMessageBox(tr("Notification"), tr("Sorry, failed to mute notifications."));
        } else {
            m_state.mute_property = m_mute->isChecked() ? 1 : 0;
        }
    }
    if (m_pendingAlias.contains(m_groupId) && m_pendingAlias.value(m_groupId) == res.res_seq_id) {
        m_pendingAlias.remove(m_groupId);
        if (res.result == 1) {
            // The alias the service now holds is the one compared with next.
            m_state.nick_name = m_aliasEditor->text().trimmed();
            ShowMessageBox(tr("Notification"), tr("Success."));
        } else {
            ShowStoredAlias();
            ShowMessageBox(tr("Notification"), tr("Sorry, failed to set alias."));
        }
    }
}

// Only asks the question; nothing is sent until the user chooses Ok and onChooseOk runs. A pending
// deletion or a missing connection ends it before the box appears.
void TLGroupDetailsDialog::onDeleteGroup()
{
    if (m_pendingDelete.contains(m_groupId))
        return;
    if (!IsClientOnline()) {
        ShowMessageBox(tr("Notification"), tr(kOffline));
        return;
    }
    TL_LOG_INFO << "onDeleteGroup: " << m_groupId;
    UI_MessageBoxModal *box = ShowModalMessageBoxRaised(
        QStringLiteral("<font style=\"color:rgb(255, 0, 0);\">%1</font>").arg(tr("Warning")), m_texts.deleteQuestion,
        QMessageBox::Ok | QMessageBox::Cancel, this, 14);
    connect(box, &UI_MessageBoxModal::SigChooseOk, this, &TLGroupDetailsDialog::onChooseOk);
}

// The connection may have been lost while the question was open. If the library then returns no
// id, the refusal is shown and the group can be deleted again, as nothing was recorded as pending.
void TLGroupDetailsDialog::onChooseOk()
{
    TL_LOG_INFO << "onChooseOk";
    setCursor(Qt::WaitCursor);
    quint64 seqId = 0;
    BLLController::GetInstance()->BllNoticeGroupDelete(qint64(m_groupId), &seqId);
    if (seqId != 0) {
        m_pendingDelete.insert(m_groupId, seqId);
        return;
    }
    RestorePointer();
    ShowRefusal(tr("Sorry, failed to delete the group."));
}

// Reacts only to the deletion this dialog asked for, matched by request id. The pending entry is
// removed first, so after a failure the user can try again.
void TLGroupDetailsDialog::onSigCallbackNoticeGroupDeleteRes(CallbackNoticeGroupEditResStructOut res)
{
    TL_LOG_INFO << "onSigCallbackNoticeGroupDeleteRes" << res.result << res.group_id;
    if (!m_pendingDelete.contains(m_groupId) || m_pendingDelete.value(m_groupId) != quint64(res.res_seq_id))
        return;
    m_pendingDelete.remove(m_groupId);
    RestorePointer();
    if (res.result == 1) {
        close();
        ShowMessageBox(tr("Notification"), tr("The group has been deleted."));
    } else {
        ShowMessageBox(tr("Notification"), tr("Sorry, failed to delete the group."));
    }
}

// Uses the signal only as a notice: the full state is read again from the library and goes through
// the same fill as on opening, which also decides whether the member file is needed again.
void TLGroupDetailsDialog::onCallbackNoticeGroupModifyInfo(CallbackNoticeGroupModifyInfoStructOut tag)
{
    if (quint64(tag.group_id) != m_groupId)
        return;
    TL_LOG_INFO << "onCallbackNoticeGroupModifyInfo";
    MessageGroupStateInfoStruct state;
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(m_groupId, &state);
    onDetailInitial(state);
}

// Closes the dialog when the shown group is removed, whether or not a deletion was requested here.
void TLGroupDetailsDialog::onCallbackNoticeGroupRemove(qulonglong group_id)
{
    if (group_id != m_groupId)
        return;
    TL_LOG_INFO << "onCallbackNoticeGroupRemove";
    close();
}

// The title bar's close goes through close() as well, so the cleanup in closeEvent is not
// bypassed.
void TLGroupDetailsDialog::onCloseDlg()
{
    close();
}

// The base class decides first. If it ignores the event the dialog stays open, so it must be
// neither forgotten nor destroyed.
void TLGroupDetailsDialog::closeEvent(QCloseEvent *event)
{
    BasicDialog::closeEvent(event);
    if (!event->isAccepted())
        return;
    // The subclass lets go of its instance before destruction is scheduled, so it does not keep a
    // pointer to a dialog about to be deleted.
    Forget();
    // Deletion waits for the event loop, because close() is also called from this dialog's own
    // slots, which still run on the object after it returns.
    deleteLater();
}
