/*
 * Runs the single Edit Circle window, from loading a circle to sending the changes. onEditInitial
 * fills the form from the stored state and fetches the member file, which onReadXml turns into
 * table rows and two equal member maps. Deleting members changes one map and the table, nothing
 * else, until onSubmit. That sends changed settings first and the removals, the difference between
 * the maps, after the settings were accepted. Each request's sequence number is kept under the
 * circle's id, so that the controller's replies can be matched to it.
 */
#include "tl_message_edit_circel.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_basic_moive.h"
#include "tl_basic_overlay_layout.h"
#include "tl_busy_film.h"
#include "tl_circle_form_parts.h"
#include "tl_data_loading.h"
#include "tl_download_wait.h"
#include "tl_dpi_scale.h"
#include "tl_group_member_file.h"
#include "tl_group_member_table.h"
#include "tl_line_edit.h"
#include "tl_log_line.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"
#include "tl_settings_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

TLMessageEditCircel *g_instance = nullptr;

// Marks the texts for translation in this class's context; tr() translates them where they are
// shown.
const char kOffline[] = QT_TRANSLATE_NOOP("TLMessageEditCircel", "Network unavailable, please check your network settings.");
const char kEditFailed[] = QT_TRANSLATE_NOOP("TLMessageEditCircel", "Sorry, failed to edit group. Please try again.");
constexpr int kCreatorType = 2;
constexpr quint8 kRemoveMember = 2;
// Less than the 365 given to the Name column, whose cells also carry an icon.
constexpr int kNameWidth = 340;
const QString kUnmarked = QStringLiteral(":/common/checkbox_uncheck.png");
const QString kMarked = QStringLiteral(":/common/checkbox_checked.png");
// The last three columns have width 0 and carry data for the code: the sort key, the member's id
// and whether the row is marked.
enum Column { Mark, Name, Role, CreatorKey, UserId, MarkState };

// Refused means that the request got no sequence number and the user has already been told; Sent
// means that a reply is still to come.
enum class Removals { None, Sent, Refused };

} // namespace

TLMessageEditCircel *TLMessageEditCircel::getInstance()
{
    if (!g_instance)
        g_instance = new TLMessageEditCircel;
    return g_instance;
}

bool TLMessageEditCircel::HasInstance()
{
    return g_instance != nullptr;
}

// Builds the form empty: it belongs to no circle until onEditInitial is called. The member wait is
// given ShowMembersFailed as its callback, so a download that takes too long ends in the failed
// view with its retry.
TLMessageEditCircel::TLMessageEditCircel()
    : BasicDialog(nullptr, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , m_busy(new TLMessageTipRoportFramShadow(this))
    , m_memberWait(new TLDownloadWait(this, [this] { ShowMembersFailed(); }, TLDownloadWait::Notice::ByTheView))
{
    const double scale = GetDpiScale();
    setWindowFlags(windowFlags() | Qt::Window);
    setFocusPolicy(Qt::ClickFocus);
    SetScaledFixedSize(500, 560);
    SetTitle(tr("Edit Circle"));
    HideMaxButton();
    SetTitleIconVisible(false);

    auto *content = new BasicDpiAwareWidget<QWidget>(this);
    auto caption = [&](const QString &text) {
        QLabel *label = NewSettingsLabel(text, 14, content);
        label->setFixedHeight(ScaleTruncated(20, scale));
        return label;
    };

    m_nameEdit = NewCircleNameEdit(content);
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(ScaleTruncated(5, scale));
    nameRow->addWidget(caption(tr("Circle Name")));
    nameRow->addWidget(m_nameEdit);

    m_accessSwitch = NewThemedSwitch(content);
    // Set before stateChanged is connected, so the explanation below is created with the matching
    // text for "on".
    m_accessSwitch->setChecked(true);
    m_invitationSwitch = NewThemedSwitch(content);
    auto switchRow = [&](const QString &text, QCheckBox *box) {
        auto *row = new QHBoxLayout;
        row->setSpacing(ScaleTruncated(5, scale));
        row->addWidget(caption(text));
        row->addWidget(box);
        row->addStretch();
        return row;
    };
    m_accessExplanation = NewSettingsLabel(CircleAccessRequestText(true), 12, content);
    m_accessExplanation->setObjectName(QStringLiteral("explain"));
    m_accessExplanation->setWordWrap(true);
    m_invitationExplanation = NewSettingsLabel(CircleInvitationText(false), 12, content);
    m_invitationExplanation->setObjectName(QStringLiteral("explain"));

    m_delete = new BasicDpiAwareWidget<QPushButton>(tr("Delete"), content);
    QFont deleteFont = m_delete->font();
    deleteFont.setPixelSize(ScaleTruncated(14, scale));
    m_delete->setFont(deleteFont);
    m_delete->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color:red"));
    m_delete->setCursor(Qt::PointingHandCursor);
    m_delete->setFixedHeight(ScaleTruncated(20, scale));
    // Hidden until onEditInitial finds that the user is the circle's creator, like the Mark
    // column, which onReadXml reveals.
    m_delete->hide();
    auto *heading = new QHBoxLayout;
    heading->addWidget(NewSettingsLabel(tr("Circle Members"), 14, content));
    heading->addStretch();
    heading->addWidget(m_delete);

    QWidget *box = GroupMemberTable::NewMemberBox(content, false, {25, 365, 75, 0, 0, 0}, scale, &m_loading, &m_table);
    box->setMinimumHeight(ScaleTruncated(260, scale));
    m_table->setColumnHidden(Mark, true);
    m_table->setIconSize(QSize(ScaleRounded(14, scale), ScaleRounded(14, scale)));

    m_cancel = new BasicButton(tr("Cancel"), 2, 4, content);
    m_submit = new BasicButton(tr("Submit"), 0, 4, content);
    QHBoxLayout *buttons = GroupMemberTable::NewButtonPair(m_cancel, m_submit);

    auto *column = new QVBoxLayout(content);
    column->setSpacing(1);
    column->setContentsMargins(ScaleTruncated(20, scale), ScaleTruncated(5, scale), ScaleTruncated(20, scale),
                               ScaleTruncated(10, scale));
    column->addLayout(nameRow);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addLayout(switchRow(tr("Access Request"), m_accessSwitch));
    column->addWidget(m_accessExplanation);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addLayout(switchRow(tr("Group Invitation"), m_invitationSwitch));
    column->addWidget(m_invitationExplanation);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addLayout(heading);
    column->addSpacing(ScaleTruncated(2, scale));
    column->addWidget(box);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addLayout(buttons);

    // Lays the busy film over the form in the same area, so that showing it covers the controls
    // while a request runs.
    auto *stack = new BasicOverlayLayout(GetContentWidget());
    stack->setSpacing(0);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(content);
    stack->addWidget(m_busy);
    m_busy->hide();

    connect(m_accessSwitch, &QCheckBox::stateChanged, this, &TLMessageEditCircel::onAccessRequestCheckStateChanged);
    connect(m_invitationSwitch, &QCheckBox::stateChanged, this, &TLMessageEditCircel::onInvitationCheckStateChanged);
    connect(m_delete, &QPushButton::clicked, this, &TLMessageEditCircel::onDeleteMember);
    // The title bar's close button takes the same path as Cancel and asks before the window goes.
    connect(this, &BasicDialog::CloseWnd, this, &TLMessageEditCircel::onCancel);
    connect(m_cancel, &QPushButton::clicked, this, &TLMessageEditCircel::onCancel);
    connect(m_submit, &QPushButton::clicked, this, &TLMessageEditCircel::onSubmit);
    connect(m_nameEdit, &TLLineEdit::SigTextIsExist, this, &TLMessageEditCircel::onSigTextIsExist);
    connect(m_table, &QTableWidget::itemClicked, this, &TLMessageEditCircel::onitemClicked);
    connect(m_loading, &TLDataLoading::SigRetryLoading, this, &TLMessageEditCircel::FetchMemberFile);
    // The controller is shared, so its signals also report on other circles and other requests.
    // The slots therefore compare the circle's id or the sequence number before they act.
    BLLController *bll = BLLController::GetInstance();
    connect(bll, &BLLController::SigCallbackDownloadNoticeGroupMemberStatus, this,
            &TLMessageEditCircel::onSigCallbackDownloadNoticeGroupMemberStatus);
    connect(bll, &BLLController::SigCallbackNoticeGroupModifyRes, this, &TLMessageEditCircel::onCallbackNoticeGroupModifyRes);
    connect(bll, &BLLController::SigCallbackNoticeGroupMemberEditRes, this,
            &TLMessageEditCircel::onCallbackNoticeGroupMemberEditRes);
    connect(bll, &BLLController::SigCallbackNoticeGroupRemove, this, &TLMessageEditCircel::onCallbackNoticeGroupRemove);
    connect(bll, &BLLController::SigCallbackNoticeGroupModifyInfo, this, &TLMessageEditCircel::onCallbackNoticeGroupModifyInfo);
}

TLMessageEditCircel::~TLMessageEditCircel()
{
    // After Release() a new editor may already exist; the comparison keeps this one's late
    // destruction from clearing that pointer.
    if (g_instance == this)
        g_instance = nullptr;
}

// Lets go of the window in two steps. The pointer is cleared now, so the next getInstance() builds
// a new editor, while the object lives until control returns to the event loop. Callers can
// therefore still show a message after this call.
void TLMessageEditCircel::Release()
{
    deleteLater();
    if (g_instance == this)
        g_instance = nullptr;
}

bool TLMessageEditCircel::IsWaiting() const
{
    // isHidden() reports the film's own hidden flag, so the answer does not depend on whether the
    // dialog itself is on screen.
    return !m_busy->isHidden();
}

bool TLMessageEditCircel::IsPending() const
{
    // Looks at the current circle alone; a request noted for another circle does not block this
    // one.
    return m_pendingModify.contains(m_groupId) || m_pendingMemberEdit.contains(m_groupId);
}

// Loads the form for a circle, and also reloads it when the circle's data changes. The state kept
// here is the baseline that onIsChangeInfo later compares the form with.
void TLMessageEditCircel::onEditInitial(quint64 group_id)
{
    MessageGroupStateInfoStruct state;
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(group_id, &state);
    // ReadMemberFile receives this flag by pointer. A reload of the same circle keeps it, and a
    // different circle starts with it cleared.
    if (group_id != m_groupId)
        m_memberFileAskedAgain = false;
    m_nameEdit->setText(state.group_name);
    m_accessSwitch->setChecked(state.verify_property != 0);
    m_invitationSwitch->setChecked(state.invitation_switch != 0);
    // The id and the state must both be set before FetchMemberFile, which builds its request from
    // them.
    m_groupId = group_id;
    m_state = state;
    m_delete->setVisible(state.role_type == kCreatorType);
    TL_LOG_DEBUG << "onEditInitial: " << group_id;
    FetchMemberFile();
}

void TLMessageEditCircel::FetchMemberFile()
{
    BllNoticeGroupMembersFilePathStructOut out;
    RequestMemberFile(&out);
    // Status 0 means that the file is already there and can be read at once; status 1 shows the
    // loading panel until the download is reported or the wait runs out.
    if (out.file_status == 0) {
        onReadXml(out.file_path);
    } else if (out.file_status == 1) {
        m_table->hide();
        m_loading->ShowLoadFailed(false);
        m_loading->show();
        m_loading->SetSpinnerPlaying(true);
        // The end of the download may never be reported: the wait is bounded.
        m_memberWait->Begin();
    }
}

void TLMessageEditCircel::RequestMemberFile(BllNoticeGroupMembersFilePathStructOut *out)
{
    BLLController::GetInstance()->BllGetNoticeGroupMembersFilePath(
        BllGetNoticeGroupMembersFilePathStructIn{qint64(m_groupId), qint64(m_state.member_list_timestamp),
                                                 m_state.member_list_url},
        out);
}

void TLMessageEditCircel::onSigCallbackDownloadNoticeGroupMemberStatus(BllNoticeGroupMembersFilePathStructOut out_tmp)
{
    TL_LOG_DEBUG << m_groupId << out_tmp.file_path;
    // A report for another circle must not end this circle's wait or replace its rows.
    if (out_tmp.group_id != m_groupId)
        return;
    TL_LOG_INFO << "onSigCallbackDownloadNoticeGroupMemberStatus: " << out_tmp.file_status;
    // Ends the wait before anything is shown; its callback could otherwise replace the members
    // with the failed view later on.
    m_memberWait->stop();
    m_loading->hide();
    m_loading->SetSpinnerPlaying(false);
    m_table->show();
    if (out_tmp.file_status == 0)
        onReadXml(out_tmp.file_path);
}

// Reached when the wait runs out and when the file cannot be read. The panel's retry signal leads
// back to FetchMemberFile.
void TLMessageEditCircel::ShowMembersFailed()
{
    m_table->hide();
    m_loading->SetSpinnerPlaying(false);
    m_loading->ShowLoadFailed(true);
    m_loading->show();
}

// Reads the member file and rebuilds everything derived from it: both maps, the marks and the
// table. Marks and removals not yet sent are lost, which is why changes reported during a pending
// request are not allowed to get here.
void TLMessageEditCircel::onReadXml(const QString &path)
{
    // Also needed here, because FetchMemberFile calls this directly when the file is already
    // present.
    m_memberWait->stop();
    QList<GroupMemberEntry> entries;
    // The same request that RequestMemberFile makes, handed over along with the flag for asking
    // again.
    const BllGetNoticeGroupMembersFilePathStructIn again{qint64(m_groupId), qint64(m_state.member_list_timestamp),
                                                         m_state.member_list_url};
    switch (GroupMemberTable::ReadMemberFile(path, &m_memberFileAskedAgain, again, &entries)) {
    case GroupMemberTable::FileRead::Read:
        break;
    case GroupMemberTable::FileRead::Failed:
        ShowMembersFailed();
        return;
    default:
        // Neither read nor failed: the view stays as it is, with no rows touched.
        return;
    }
    m_loading->hide();
    m_table->show();
    // The user's own id is needed to leave their row without a checkbox.
    UserBasicInfoStruct me;
    BLLController::GetInstance()->GetUserBasicInfo(&me);
    const double scale = GetDpiScale();
    const bool creator = m_state.role_type == kCreatorType;
    m_readMembers.clear();
    m_editedMembers.clear();
    m_selection.clear();
    m_table->clearContents();
    m_table->setRowCount(0);
    m_table->setColumnHidden(Mark, !creator);
    for (const GroupMemberEntry &entry : entries) {
        SupGroupMember member;
        member.name = entry.name;
        member.id = quint64(entry.id);
        member.type = entry.type;
        // Both maps start out equal. onDeleteMember takes members from m_editedMembers alone, so
        // what is missing there is what has to be removed from the circle.
        m_readMembers.insert(member.id, member);
        m_editedMembers.insert(member.id, member);
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        if (creator) {
            if (entry.id == me.user_id) {
                m_table->setItem(row, Mark, new QTableWidgetItem);
            } else {
                m_table->setItem(row, Mark, new QTableWidgetItem(QIcon(kUnmarked), QString()));
                m_table->setItem(row, MarkState, new QTableWidgetItem(QStringLiteral("0")));
            }
        }
        QTableWidgetItem *name = GroupMemberTable::NewNameItem(entry.name, kNameWidth);
        name->setIcon(QIcon(QStringLiteral(":/group_member_header.png")));
        m_table->setItem(row, Name, name);
        m_table->setItem(row, Role,
                         GroupMemberTable::NewRoleItem(entry.type == kCreatorType ? tr("Creator") : QString(), 11, scale,
                                                       Qt::AlignLeft | Qt::AlignVCenter));
        // A key of its own for sorting, so that the creator's place does not depend on the
        // translated role text.
        m_table->setItem(row, CreatorKey,
                         new QTableWidgetItem(entry.type == kCreatorType ? QStringLiteral("1") : QStringLiteral("0")));
        // Sorting and deleting move rows about, so each row carries its member's id; SetMark and
        // onDeleteMember read it from here.
        m_table->setItem(row, UserId, new QTableWidgetItem(QString::number(entry.id)));
        m_table->setRowHeight(row, ScaleTruncated(35, scale));
    }
    TL_LOG_DEBUG << "onReadXml: " << m_table->rowCount();
    // Both sorts are stable: the creator first, the others in name order.
    m_table->sortItems(Name, Qt::AscendingOrder);
    // "1" sorts before "0" in descending order. With Bob as creator, Al, Bob, Cy becomes Bob, Al,
    // Cy.
    m_table->sortItems(CreatorKey, Qt::DescendingOrder);
}

// Keeps the icon, the hidden state and m_selection in agreement. The row must have a MarkState
// item, which onitemClicked checks before it calls this.
void TLMessageEditCircel::SetMark(int row, bool marked)
{
    m_table->item(row, Mark)->setIcon(QIcon(marked ? kMarked : kUnmarked));
    m_table->item(row, MarkState)->setText(marked ? QStringLiteral("1") : QStringLiteral("0"));
    const quint64 id = m_table->item(row, UserId)->text().toULongLong();
    if (marked)
        m_selection.insert(id, m_table->item(row, Name)->text());
    else
        m_selection.remove(id);
}

void TLMessageEditCircel::onitemClicked(QTableWidgetItem *item)
{
    const int row = item->row();
    for (int column : {Mark, Name, Role})
        if (QTableWidgetItem *cell = m_table->item(row, column))
            cell->setSelected(false);
    // The user's own row has no mark state: it can never be checked.
    QTableWidgetItem *state = m_table->item(row, MarkState);
    // A click elsewhere in the row just clears the selection; clicks in the Mark column toggle the
    // mark.
    if (item->column() != Mark || !state)
        return;
    SetMark(row, state->text() == QLatin1String("0"));
}

// Takes the marked members out of the table and out of m_editedMembers, while m_readMembers keeps
// them. With 5, 7 and 9 read and 7 marked, 5 and 9 stay, and the next submit sends the removal of
// 7.
void TLMessageEditCircel::onDeleteMember()
{
    TL_LOG_INFO << "onDeleteMember";
    for (auto it = m_selection.cbegin(); it != m_selection.cend(); ++it) {
        m_editedMembers.remove(it.key());
        const QString id = QString::number(it.key());
        for (int row = 0; row < m_table->rowCount(); ++row) {
            if (m_table->item(row, UserId)->text() == id) {
                m_table->removeRow(row);
                // Removing a row shifts those below it, so the search ends here and starts from
                // the top for the next id.
                break;
            }
        }
    }
    // Cleared after the loop, which is still iterating over this map.
    m_selection.clear();
    TL_LOG_INFO << "onDeleteMember: exit";
}

void TLMessageEditCircel::onAccessRequestCheckStateChanged(int state)
{
    // Runs for changes by code as well, so onEditInitial gets the right explanation without
    // setting it itself.
    m_accessExplanation->setText(CircleAccessRequestText(state != 0));
}

void TLMessageEditCircel::onInvitationCheckStateChanged(int state)
{
    m_invitationExplanation->setText(CircleInvitationText(state != 0));
}

void TLMessageEditCircel::onSigTextIsExist(bool exists)
{
    m_submit->SetEnabled(exists);
}

// Asks first, whether or not anything was changed; the window is released when the user chooses OK
// and stays open otherwise.
void TLMessageEditCircel::onCancel()
{
    UI_MessageBoxModal *box = ShowModalMessageBoxRaised(tr("Notification"),
                                                        tr("Are you sure you want to quit without saving?"),
                                                        QMessageBox::Ok | QMessageBox::Cancel, this, 0);
    connect(box, &UI_MessageBoxModal::SigChooseOk, this, &TLMessageEditCircel::onChooseOk);
}

void TLMessageEditCircel::onChooseOk()
{
    Release();
}

// Compares the three settings that the form can change with the loaded state. A field that was not
// set counts as an empty name or as 0; the other fields of the request play no part.
bool TLMessageEditCircel::onIsChangeInfo(BllNoticeGroupEditStructIn tag)
{
    return tag.group_name.value_or(QString()) != m_state.group_name
           || tag.verify_property.value_or(0) != m_state.verify_property
           || tag.invitation_switch.value_or(0) != m_state.invitation_switch;
}

namespace {

// Sends the removals of members; a refusal at once is reported here.
Removals SendRemovals(TLMessageEditCircel *dialog, const SupGroupMemberMap &read, const SupGroupMemberMap &edited,
                      qint64 groupId, quint64 *seqId)
{
    BllNoticeGroupMemberEditStructIn in;
    in.group_id = groupId;
    // Goes through the members as read and picks those no longer in the edited map.
    for (const SupGroupMember &member : read) {
        if (edited.contains(member.id))
            continue;
        NoticeGroupMemberEditInfo removal;
        removal.member_uid = qint64(member.id);
        removal.operation_type = kRemoveMember;
        removal.member_role = quint8(member.type);
        in.member_arr.append(removal);
    }
    // Without removals nothing is sent, and the caller decides what to tell the user.
    if (in.member_arr.isEmpty())
        return Removals::None;
    in.member_count = in.member_arr.size();
    TL_LOG_DEBUG << "onGroupMemberEditReq: " << in.member_count;
    BLLController::GetInstance()->BllNoticeGroupMemberEdit(in, seqId);
    // A sequence number of 0 means that the request was not taken on, so no reply will match it
    // and the failure is handled right here.
    if (*seqId != 0)
        return Removals::Sent;
    dialog->onCloseUIMessageSendingBox();
    ShowMessageBox(TLMessageEditCircel::tr("Notification"), TLMessageEditCircel::tr(kEditFailed));
    return Removals::Refused;
}

} // namespace

// Returns false just when there was nothing to remove. A refusal also gives true, because
// SendRemovals has already closed the film and told the user, and the callers must not add a
// message of their own.
bool TLMessageEditCircel::onGroupMemberEditReq()
{
    quint64 seqId = 0;
    const Removals sent = SendRemovals(this, m_readMembers, m_editedMembers, qint64(m_state.group_id), &seqId);
    if (sent == Removals::Sent)
        m_pendingMemberEdit.insert(m_groupId, seqId);
    return sent != Removals::None;
}

// Sends the settings if any of them differ and leaves the removals to the reply; with unchanged
// settings it goes straight to the removals. If there are none of those either, the editor closes
// with "Nothing Changed."
void TLMessageEditCircel::onSubmit()
{
    // A second click while a request for this circle is under way is ignored, so its sequence
    // number is not overwritten.
    if (IsPending())
        return;
    if (!IsClientOnline()) {
        ShowMessageBox(tr("Notification"), tr(kOffline));
        return;
    }
    TL_LOG_INFO << "onSubmit";
    BllNoticeGroupEditStructIn in;
    in.group_id = qint64(m_groupId);
    in.group_name = m_nameEdit->text();
    in.group_type = 1;
    in.group_subtype = 8;
    in.verify_property = m_accessSwitch->isChecked() ? 1 : 0;
    in.gps = 1;
    in.invitation_switch = m_invitationSwitch->isChecked() ? 1 : 0;
    if (!onIsChangeInfo(in)) {
        // Shown before the call because a refusal inside it closes the film again.
        ShowSendingBox();
        if (onGroupMemberEditReq())
            return;
        onCloseUIMessageSendingBox();
        Release();
        ShowMessageBox(tr("Notification"), tr("Nothing Changed."));
        return;
    }
    ShowSendingBox();
    quint64 seqId = 0;
    BLLController::GetInstance()->BllNoticeGroupModify(in, &seqId);
    TL_LOG_DEBUG << "onSubmit: " << seqId;
    // A non-zero number is kept for onCallbackNoticeGroupModifyRes. With 0 the film closes and the
    // form stays open with its input, ready for another try.
    if (seqId != 0) {
        m_pendingModify.insert(m_groupId, seqId);
        return;
    }
    onCloseUIMessageSendingBox();
    ShowMessageBox(tr("Notification"), tr(kEditFailed));
    TL_LOG_INFO << "onSubmit: exit";
}

// Second step of a submit: once the settings are accepted it sends the removals, or reports
// success if there are none.
void TLMessageEditCircel::onCallbackNoticeGroupModifyRes(CallbackNoticeGroupEditResStructOut res)
{
    TL_LOG_DEBUG << "onCallbackNoticeGroupModifyRes" << res.result << res.res_seq_id;
    // contains() is asked first because value() gives 0 for a missing entry, which a reply
    // numbered 0 would match.
    if (!m_pendingModify.contains(m_groupId) || m_pendingModify.value(m_groupId) != quint64(res.res_seq_id))
        return;
    // Removed before the result is examined, so that a failed change does not block the next
    // submit.
    m_pendingModify.remove(m_groupId);
    if (res.result != 1) {
        onCloseUIMessageSendingBox();
        ShowMessageBox(tr("Notification"), tr(kEditFailed));
        return;
    }
    // The settings now stand; the removals follow.
    m_state.group_name = m_nameEdit->text();
    m_state.verify_property = m_accessSwitch->isChecked() ? 1 : 0;
    m_state.invitation_switch = m_invitationSwitch->isChecked() ? 1 : 0;
    // m_state now equals what was accepted. If the removals fail, the next submit finds the
    // settings unchanged and sends just the removals again.
    if (onGroupMemberEditReq())
        return;
    onCloseUIMessageSendingBox();
    Release();
    ShowMessageBox(tr("Notification"), tr("Success."));
}

// Last step of a submit that removes members. On failure the editor stays open and both maps are
// left as they are, so submitting again sends the same removals.
void TLMessageEditCircel::onCallbackNoticeGroupMemberEditRes(tagCallbackCommonRes res)
{
    if (!m_pendingMemberEdit.contains(m_groupId) || m_pendingMemberEdit.value(m_groupId) != res.res_seq_id)
        return;
    m_pendingMemberEdit.remove(m_groupId);
    onCloseUIMessageSendingBox();
    if (res.result == 1) {
        Release();
        ShowMessageBox(tr("Notification"), tr("Success."));
        return;
    }
    ShowMessageBox(tr("Notification"), tr("Failed to edit group members."));
}

void TLMessageEditCircel::ShowSendingBox()
{
    m_busy->show();
    // Puts the film on top of the form, which shares the same area.
    m_busy->raise();
    m_busy->Spinner()->SetPlaying(true);
}

void TLMessageEditCircel::onCloseUIMessageSendingBox()
{
    // Also called by SendRemovals on a refusal, so the film is gone before the message appears.
    m_busy->hide();
    m_busy->Spinner()->SetPlaying(false);
}

void TLMessageEditCircel::onCallbackNoticeGroupModifyInfo(CallbackNoticeGroupModifyInfoStructOut tag)
{
    // While a change of the dialog is on its way, its own echo must not undo
    // the removals still to be sent.
    if (quint64(tag.group_id) != m_groupId || IsPending())
        return;
    // Reloads the whole form with the new data, which replaces the name, the switches, the marks
    // and the removals not yet sent.
    onEditInitial(m_groupId);
}

void TLMessageEditCircel::onCallbackNoticeGroupRemove(qulonglong group_id)
{
    // The circle is gone, so the editor closes without the question that onCancel would ask.
    if (group_id == m_groupId)
        Release();
}
