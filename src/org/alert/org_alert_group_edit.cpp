/*
 * Creates an alert group or edits the members of an existing one, in a single window that exists
 * at most once. After GetInstance, the caller picks the mode with CreateAlertGroup or
 * EditAlertGroup. Editing first needs the group's member file, which may still be downloading, so
 * reading can start at once, on a download report or when a bounded wait ends, and Submit stays
 * off until it succeeds. Submitting checks the input, sends the request and emits its id; the
 * result is handled outside this class. GetUnInstance ends the window on closing.
 */
#include "org_alert_group_edit.h"

#include "tl_alert_group_member_file.h"
#include "tl_basic_button.h"
#include "tl_basic_overlay_layout.h"
#include "tl_busy_film.h"
#include "directory/tl_contact.h"
#include "tl_log_line.h"
#include "tl_sending_guard.h"
#include "tl_message_boxes.h"
#include "tl_signed_in_identity.h"
#include "tl_text_highly_adaptive.h"
#include "tl_text_length_limit.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The live editor, or null. GetUnInstance clears it before the object is really deleted, so an old
// editor may briefly outlive its place here.
OrgAlertGroupEdit *g_instance = nullptr;

// 130 seconds, used both for the answer to a submit and for the wait on a member download.
constexpr int kGuardMs = 130000;
// Limits the UTF-8 size at submit and also serves as the character limit of the input field.
constexpr int kNameBytes = 64;
constexpr int kMaxMembers = 300;
const char *const kMembersMissing =
    QT_TRANSLATE_NOOP("OrgAlertGroupEdit", "Sorry, failed to load the members of this group. Please try again later.");

// The text is looked up at run time in the OrgAlertGroupEdit context. A translation must have the
// same context and the exact source text, otherwise the English text is shown.
void Notify(const char *text)
{
    ShowMessageBox(QCoreApplication::translate("OrgAlertGroupEdit", "Notification"),
                   QCoreApplication::translate("OrgAlertGroupEdit", text));
}

SupGroupMember Member(quint64 id, const QString &name)
{
    SupGroupMember member;
    member.id = id;
    member.name = name;
    return member;
}

// The starting selection, holding the signed-in user. It is keyed by short number, so a member
// file that lists the user as well does not add a second entry.
SupGroupMemberMap OnlyMe()
{
    SupGroupMemberMap members;
    const quint64 me = static_cast<quint64>(GetMyShortnum());
    members.insert(me, Member(me, GetMyFullName()));
    return members;
}

} // namespace

// Builds the form with both name widgets in one row, of which one is visible at a time. The
// widgets made without a parent get one once their layouts are attached. The sending shadow lies
// over the form in the overlay, centred and hidden at first.
UI_AlertGroupEdit::UI_AlertGroupEdit(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , nameEdit(new BasicDpiAwareWidget<QLineEdit>)
    , nameView(new TLTextHighlyAdaptive)
    , memberPicker(new TLContact(nullptr, 2))
    , submitBtn(new BasicButton(tr("Submit"), 0, 4))
    , sendingShadow(new TLMessageTipRoportFramShadow(nullptr))
{
    const double scale = dpi_scale_;
    QFont font14 = font();
    font14.setPixelSize(ScaleTruncated(14, scale));
    auto *caption = new QLabel(tr("Group Name"));
    caption->setFont(font14);
    caption->setFixedHeight(ScaleTruncated(30, scale));
    nameEdit->setFixedHeight(ScaleTruncated(30, scale));
    nameEdit->setFont(font14);
    // Counts UTF-16 units, not bytes: 30 Chinese characters of 3 bytes fit here but make 90 bytes,
    // which the submit check refuses.
    nameEdit->setMaxLength(kNameBytes);
    nameEdit->setPlaceholderText(tr("Please enter alert group name"));
    nameEdit->setStyleSheet(QStringLiteral("background-color: rgb(245, 245, 245); border-radius: 6px; border: none;"));
    // The name of an edited group cannot change: it reads as text, not as a
    // field, and a click on it takes the focus, so that keys typed after it
    // change nothing.
    nameView->SetFontPixelSizeScaled(14);
    nameView->SetFixedWidthScaled(320, false);
    nameView->setFocusPolicy(Qt::ClickFocus);
    nameView->setReadOnly(true);
    nameView->setStyleSheet(QStringLiteral("background-color: transparent; border: none; color: rgb(51, 51, 51);"));
    nameView->hide();
    sendingShadow->hide();

    auto *nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(ScaleTruncated(20, scale), 0, ScaleTruncated(20, scale), 0);
    nameRow->setSpacing(0);
    nameRow->addWidget(caption);
    nameRow->addSpacing(ScaleTruncated(6, scale));
    nameRow->addWidget(nameEdit);
    nameRow->addWidget(nameView);
    auto *bar = new QWidget;
    bar->setFixedHeight(ScaleTruncated(40, scale));
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(0, 0, 0, 0);
    barRow->addStretch();
    barRow->addWidget(submitBtn);
    barRow->addStretch();
    auto *main = new QWidget;
    auto *layout = new QVBoxLayout(main);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignTop);
    layout->addLayout(nameRow);
    layout->addSpacing(ScaleTruncated(10, scale));
    layout->addWidget(memberPicker);
    layout->addSpacing(ScaleTruncated(10, scale));
    layout->addWidget(bar);
    auto *overlay = new BasicOverlayLayout(this);
    overlay->addWidget(main);
    overlay->addWidget(sendingShadow);
    overlay->setAlignment(sendingShadow, Qt::AlignCenter);
}

UI_AlertGroupEdit::~UI_AlertGroupEdit() = default;

// The parent counts just when a new editor is made; an existing one keeps its own.
OrgAlertGroupEdit *OrgAlertGroupEdit::GetInstance(QWidget *parent)
{
    if (!g_instance)
        g_instance = new OrgAlertGroupEdit(parent);
    return g_instance;
}

bool OrgAlertGroupEdit::HasInstance()
{
    return g_instance != nullptr;
}

void OrgAlertGroupEdit::GetUnInstance()
{
    if (!g_instance)
        return;
    // The pointer is cleared first, so a close event during hiding does not come back here and
    // GetInstance can already make a new editor. The timers are stopped because the object lives
    // on until the event loop deletes it, and a late time-out would still show a message.
    OrgAlertGroupEdit *editor = g_instance;
    g_instance = nullptr;
    editor->sendingGuard->Stop();
    if (editor->memberWait)
        editor->memberWait->stop();
    editor->hide();
    editor->deleteLater();
}

OrgAlertGroupEdit::OrgAlertGroupEdit(QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
{
    SetFrameFixedSize(520, 620);
    SetTitle(tr("Create Alert Group"));
    SetModality(Qt::WindowModal);
    // Qt::Window makes this a window of its own although it has a parent, which window modality
    // relies on.
    setWindowFlags(windowFlags() | Qt::Window);
    const double scale = GetDpiScaleFactor();
    ui = new UI_AlertGroupEdit(GetContentWidget());
    sendingGuard = new TLSendingGuard(ui->sendingShadow, this);
    connect(sendingGuard, &TLSendingGuard::timedOut, this, &OrgAlertGroupEdit::onSendTimeout);
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setContentsMargins(ScaleTruncated(10, scale), ScaleTruncated(5, scale), ScaleTruncated(10, scale),
                               ScaleTruncated(10, scale));
    layout->addWidget(ui);
    connect(ui->submitBtn, &QPushButton::clicked, this, &OrgAlertGroupEdit::onSubmitBtnClicked);
    connect(this, &BasicWidget::CloseWnd, this, &OrgAlertGroupEdit::onCloseWnd);
    // Connected for the editor's whole life, so a download that ends after the bounded wait can
    // still fill in the members.
    connect(BLLController::GetInstance(), &BLLController::SigCallbackDownloadAlertGroupMemberStatus, this,
            &OrgAlertGroupEdit::onDownloadAlertGroupMemberStatus);
}

OrgAlertGroupEdit::~OrgAlertGroupEdit()
{
    // A new editor may have taken the place by now; its pointer must survive the deletion of the
    // old one.
    if (g_instance == this)
        g_instance = nullptr;
}

void OrgAlertGroupEdit::closeEvent(QCloseEvent *event)
{
    BasicWidget::closeEvent(event);
    if (g_instance == this)
        GetUnInstance();
}

void OrgAlertGroupEdit::onCloseWnd()
{
    GetUnInstance();
}

void OrgAlertGroupEdit::CreateAlertGroup()
{
    ui->memberPicker->selectedMembers = OnlyMe();
    ui->memberPicker->StartLoadInternalContacts();
}

// Call before the user can submit: it switches the request from create to modify and stores the
// group whose id is sent.
void OrgAlertGroupEdit::EditAlertGroup(const AlertGroupInfo &group)
{
    SetTitle(tr("Edit Alert Group"));
    editedGroup = group;
    isCreate = false;
    // The hidden field is filled too, because the submit check reads the name from it and would
    // refuse an empty one. The modify request itself carries no name.
    ui->nameEdit->setText(group.group_name);
    ui->nameEdit->hide();
    ui->nameView->setPlainText(group.group_name);
    ui->nameView->show();
    // Nothing is submitted before the members were read.
    ui->submitBtn->SetEnabled(false);
    loadMembers();
}

// A file_status of 0 means the file can be read now; otherwise the picker shows contacts with
// nothing selected until the download is reported or the wait ends.
void OrgAlertGroupEdit::loadMembers()
{
    const BllGetAlertGroupMembersFilePathStructOut answer = AskAlertGroupMemberFile(editedGroup);
    if (answer.file_status != 0) {
        ui->memberPicker->selectedMembers.clear();
        ui->memberPicker->StartLoadInternalContacts();
        // The end of the download may never be reported: the wait is bounded.
        if (!memberWait) {
            memberWait = new QTimer(this);
            memberWait->setSingleShot(true);
            connect(memberWait, &QTimer::timeout, this, &OrgAlertGroupEdit::onMemberWaitEnded);
        }
        memberWait->start(kGuardMs);
        return;
    }
    readMemberFile(answer.file_path);
}

// Asks once more before giving up, since the file may have arrived without a report. On failure
// Submit stays off.
void OrgAlertGroupEdit::onMemberWaitEnded()
{
    TL_LOG_INFO << "group member download not reported.";
    const BllGetAlertGroupMembersFilePathStructOut answer = AskAlertGroupMemberFile(editedGroup);
    if (answer.file_status == 0)
        readMemberFile(answer.file_path);
    else
        Notify(kMembersMissing);
}

void OrgAlertGroupEdit::readMemberFile(const QString &path)
{
    // Stopped before reading, so that the wait cannot end later and repeat the work or the failure
    // message.
    if (memberWait)
        memberWait->stop();
    SupGroupMemberMap members = OnlyMe();
    const AlertGroupMemberFile file = ReadAlertGroupMemberFile(path);
    if (!file.ok) {
        TL_LOG_INFO << file.failure;
        // Submit stays off: the members the file would give must not be lost.
        Notify(kMembersMissing);
        return;
    }
    for (const AlertGroupFileMember &member : file.members)
        members.insert(member.shortnum, Member(member.shortnum, member.displayName));
    // The selection is set before the contacts start loading, and Submit is enabled last, when the
    // selection holds the group's real members.
    ui->memberPicker->selectedMembers = members;
    ui->memberPicker->StartLoadInternalContacts();
    ui->submitBtn->SetEnabled(true);
}

void OrgAlertGroupEdit::onDownloadAlertGroupMemberStatus(CallbackDownloadAlertGroupMemberStatusStructOut tag)
{
    // The signal reports downloads of other groups as well, and a new group has no file to wait
    // for.
    if (isCreate || tag.group_id != editedGroup.group_id)
        return;
    TL_LOG_INFO << "reload group member.";
    const BllGetAlertGroupMembersFilePathStructOut answer = AskAlertGroupMemberFile(editedGroup);
    if (answer.file_status == 0)
        readMemberFile(answer.file_path);
}

void OrgAlertGroupEdit::onSubmitBtnClicked()
{
    SupGroupMemberMap members = ui->memberPicker->selectedMembers;
    const quint64 me = static_cast<quint64>(GetMyShortnum());
    // The user is put back even if deselected, and counts towards the limit: 300 others without
    // the user make 301 and are refused.
    if (!members.contains(me))
        members.insert(me, Member(me, GetMyFullName()));
    const QString name = ui->nameEdit->text();
    if (name.trimmed().isEmpty()) {
        Notify("Sorry, please enter the alert group name first.");
        return;
    }
    if (TextLength(name, LengthUnit::Utf8Bytes) > kNameBytes) {
        Notify("Sorry, the maximum length of group name is 64 characters.");
        return;
    }
    if (members.size() > kMaxMembers) {
        Notify("Sorry, the maximum number of group member is 300.");
        return;
    }
    TL_LOG_INFO << "alert group members:" << members.size();
    QList<qint64> ids;
    for (quint64 id : members.keys())
        ids << static_cast<qint64>(id);
    quint64 seq = 0;
    if (isCreate) {
        BllAlertGroupCreateReqStructIn request;
        request.group_name = name.trimmed();
        request.group_member_arr = ids;
        BLLController::GetInstance()->BllAlertGroupCreateReq(request, &seq);
    } else {
        BllAlertGroupModifyReqStructIn request;
        request.group_id = editedGroup.group_id;
        request.group_member_arr = ids;
        BLLController::GetInstance()->BllAlertGroupModifyReq(request, &seq);
    }
    // An id still 0 after the call means no request went out, so nothing is awaited and the input
    // stays for another try.
    if (seq == 0) {
        Notify("Network unavailable, please check your network settings.");
        return;
    }
    sendingGuard->Start(kGuardMs);
    emit submitted(seq);
}

QTimer *OrgAlertGroupEdit::SendTimer() const
{
    return sendingGuard->Timer();
}

// Ends the sending state but leaves the editor open with its input.
void OrgAlertGroupEdit::onCloseUIMessageSendingBox()
{
    sendingGuard->Stop();
}

// The editor stays open for another submit. The signal lets the alert window keep quiet about a
// failure that arrives later, as the user has been told here.
void OrgAlertGroupEdit::onSendTimeout()
{
    if (isCreate)
        Notify("Sorry, failed to submit due to network error. Please try again later.");
    else
        Notify("Sorry, failed to edit group. Please try again.");
    emit submitTimedOut();
}
