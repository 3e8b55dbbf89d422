/*
 * Builds the form shared by the create and edit windows of notice groups and carries a submission
 * from the button to its result. The base form keeps the members in three collections that change
 * together: rows, numbers and names. A submit handler checks the form, sends the request and
 * passes its id to showSubmitting, which starts the busy state and a timer. The wait ends with a
 * result that takeAnswer recognises or with the time-out. A window exists once per kind through a
 * file-level pointer, and closing it or succeeding destroys it, so the next opening starts from a
 * new form.
 */
#include "notice_group_edit.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_basic_moive.h"
#include "tl_basic_overlay_layout.h"
#include "tl_busy_film.h"
#include "tl_layout_widgets.h"
#include "directory/tl_contact.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_pinyin.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_signed_in_identity.h"
#include "tl_text_length_limit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Set by GetInstance, and cleared by ReleaseWindow or by the window's destructor, whichever comes
// first. Null means that no such window is open.
NoticeGroupCreateWidget *g_create = nullptr;
NoticeGroupModifyWidget *g_modify = nullptr;

constexpr int kMaxMembers = 300;
// Counted in UTF-8 bytes, so a name of three-byte characters fits ten of them.
constexpr int kNameBytes = 30;
// 130 seconds, after which the user is told that the submission failed.
constexpr int kSubmitTimeoutMs = 130000;

// One arg() call fills both places, which keeps the indicator square: at a scale of 1.5 the 14
// pixels become 21 by 21.
const QString kCheckIndicator = QStringLiteral("QCheckBox#common_check_box::indicator { width: %1px; height: %1px; }");

// Destroys a window after the current event and forgets it.
template <typename Window>
void ReleaseWindow(Window *&instance)
{
    if (!instance)
        return;
    Window *window = instance;
    // Cleared before the window is hidden, so a nested or repeated release finds null and returns,
    // and GetInstance can already build a new window while the old one awaits deletion.
    instance = nullptr;
    window->hide();
    // Callers run inside the window's own slots and its closeEvent, where an immediate delete
    // would destroy the object whose code is still running.
    window->deleteLater();
}

// The text doubles as the lookup key for the translation, spaces included. Changing a literal at a
// call without changing the catalogue shows the untranslated text.
void Notify(const char *text)
{
    ShowMessageBox(QCoreApplication::translate("NoticeGroupEdit", "Notification"),
                   QCoreApplication::translate("NoticeGroupEdit", text));
}

} // namespace

GroupMemberItem::GroupMemberItem(const QString &name, qint64 number, qint64 own, QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , checkBox(new BasicDpiAwareWidget<QCheckBox>(this))
    , placeholder(new QLabel(this))
    , avatar(new QLabel(this))
    , nameLabel(new BasicDpiAwareWidget<QLabel>(name, this))
    , creatorLabel(new BasicDpiAwareWidget<QLabel>(tr("Creator"), this))
    , shortNum(number)
    , myShortNum(own)
{
    const double scale = dpi_scale_;
    setFixedHeight(ScaleTruncated(30, scale));
    setMinimumWidth(ScaleTruncated(300, scale));
    checkBox->setObjectName(QStringLiteral("common_check_box"));
    checkBox->setStyleSheet(kCheckIndicator.arg(ScaleTruncated(14, scale)));
    checkBox->setCursor(Qt::PointingHandCursor);
    checkBox->setFocusPolicy(Qt::NoFocus);
    checkBox->setFixedHeight(ScaleTruncated(30, scale));
    placeholder->setFixedSize(ScaleTruncated(30, scale), ScaleTruncated(20, scale));
    // Stays hidden in ordinary rows; setAsCreator swaps it in for the check box to keep the avatar
    // and name indented.
    placeholder->hide();
    avatar->setPixmap(QPixmap(QStringLiteral(":/group_member_header.png")));
    avatar->setAlignment(Qt::AlignCenter);
    QFont font14 = font();
    font14.setPixelSize(14);
    nameLabel->SetScaledFont(font14);
    // Names are data. With Qt's automatic format, a name that contains tags would be rendered as
    // markup.
    nameLabel->setTextFormat(Qt::PlainText);
    nameLabel->setFixedHeight(ScaleTruncated(30, scale));
    nameLabel->setMinimumWidth(ScaleTruncated(420, scale));
    nameLabel->setWordWrap(true);
    nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    creatorLabel->SetScaledFont(font14);
    creatorLabel->setStyleSheet(QStringLiteral("color:#848484;"));
    creatorLabel->hide();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(ScaleTruncated(10, scale));
    layout->addWidget(checkBox, 0, Qt::AlignVCenter);
    layout->addWidget(placeholder, 0, Qt::AlignVCenter);
    layout->addSpacing(ScaleTruncated(8, scale));
    layout->addWidget(avatar, 0, Qt::AlignVCenter);
    layout->addSpacing(ScaleTruncated(8, scale));
    layout->addWidget(nameLabel, 0, Qt::AlignVCenter);
    layout->addStretch();
    layout->addWidget(creatorLabel, 0, Qt::AlignVCenter);
    layout->addSpacing(ScaleTruncated(10, scale));
    // clicked comes from the user only, unlike toggled. When Select All ticks the rows from code,
    // no row reports back; otherwise the first of three rows ticked would find the other two
    // unticked and clear Select All again.
    connect(checkBox, &QCheckBox::clicked, this, &GroupMemberItem::onChecked);
}

GroupMemberItem::~GroupMemberItem() = default;

// Hiding the check box leaves its state alone, so a row that was never ticked stays unticked. The
// loops over the rows still exempt the user's own row by number and don't rely on this.
void GroupMemberItem::setAsCreator()
{
    checkBox->hide();
    placeholder->show();
    creatorLabel->show();
}

// The user's own row takes no part in selection, so a click on it is not passed on to the form.
void GroupMemberItem::onChecked(bool checked)
{
    if (shortNum != myShortNum)
        emit addChecked(static_cast<quint64>(shortNum), checked);
}

NoticeGroupEdit::NoticeGroupEdit(QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , myShortNum(GetMyShortnum())
    , busyOverlay(new TLMessageTipRoportFramShadow(nullptr))
    , nameEdit(new BasicDpiAwareWidget<QLineEdit>)
    , selectAllBox(new BasicDpiAwareWidget<QCheckBox>(tr("Select All")))
    , countLabel(new BasicDpiAwareWidget<QLabel>(QStringLiteral("0")))
    , addButton(new BasicDpiAwareWidget<QPushButton>)
    , removeButton(new BasicButton(tr("Remove"), 3, 2))
    , submitButton(new BasicButton(tr("Submit"), 0, 5))
    , membersColumn(new QVBoxLayout)
{
    const double scale = dpi_scale_;
    SetModality(Qt::WindowModal);
    // Keeps the form a window of its own although it has a parent; a plain child widget would be
    // drawn inside the parent.
    setWindowFlags(windowFlags() | Qt::Window);
    SetFrameFixedSize(560, 660);
    HideMaxButton();
    QFont font14 = font();
    font14.setPixelSize(14);

    auto *form = new QWidget;
    auto *nameTitle = new BasicDpiAwareWidget<QLabel>(tr("Group Name"));
    nameTitle->SetScaledFont(font14);
    nameTitle->setFixedHeight(ScaleTruncated(30, scale));
    nameTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    nameEdit->SetScaledFont(font14);
    nameEdit->setFixedHeight(ScaleTruncated(30, scale));
    nameEdit->setStyleSheet(QStringLiteral(
        "background-color: rgb(245, 245, 245);border: 1px; border-color: rgb(219, 219, 219); border-radius: 6px; "
        "border-style: inset;padding-left:10px; padding-right:10px;"));
    nameEdit->setPlaceholderText(tr("Please enter group name"));
    // Limits characters, while the real limit is in bytes. onGroupNameTextChanged enforces that
    // one.
    nameEdit->setMaxLength(kNameBytes);
    auto *nameBlock = new QVBoxLayout;
    nameBlock->setContentsMargins(4, 4, 4, 4);
    nameBlock->addWidget(nameTitle);
    nameBlock->addWidget(nameEdit);

    auto *membersTitle = new BasicDpiAwareWidget<QLabel>(tr("Group Members"));
    membersTitle->SetScaledFont(font14);
    addButton->setObjectName(QStringLiteral("org_add_group_member_btn"));
    addButton->SetScaledFixedSize(18, 18);
    SetRichTextToolTip(addButton, tr("Add Group Members"));
    addButton->setCursor(Qt::PointingHandCursor);
    addButton->setFocusPolicy(Qt::NoFocus);
    countLabel->setFixedWidth(ScaleTruncated(60, scale));
    countLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    countLabel->setStyleSheet(QStringLiteral("QLabel { color : #0277bd; }"));
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(membersTitle, 0, Qt::AlignLeft);
    titleRow->addSpacing(ScaleTruncated(10, scale));
    titleRow->addWidget(addButton);
    titleRow->addStretch();
    titleRow->addWidget(countLabel);
    selectAllBox->setObjectName(QStringLiteral("common_check_box"));
    selectAllBox->SetScaledFont(font14);
    selectAllBox->setStyleSheet(kCheckIndicator.arg(ScaleTruncated(14, scale)));
    auto *selectRow = new QHBoxLayout;
    selectRow->setContentsMargins(0, ScaleTruncated(6, scale), 0, 0);
    selectRow->addWidget(selectAllBox);
    selectRow->addStretch();
    selectRow->addWidget(removeButton);
    auto *panel = new QWidget;
    panel->setStyleSheet(QStringLiteral("border: none;background-color:rgb(245, 245, 245);border-radius: 6px;"));
    // Top alignment keeps a few rows together at the top instead of spreading them over the
    // panel's height.
    membersColumn->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    membersColumn->setSpacing(0);
    panel->setLayout(membersColumn);
    auto *scroll = new QScrollArea;
    scroll->setStyleSheet(QStringLiteral("border:none;"));
    scroll->setWidgetResizable(true);
    scroll->setAutoFillBackground(true);
    scroll->setWidget(panel);
    auto *memberBlock = new QVBoxLayout;
    memberBlock->setContentsMargins(4, 4, 4, 4);
    memberBlock->setAlignment(Qt::AlignTop);
    memberBlock->addLayout(titleRow);
    memberBlock->addLayout(selectRow);
    memberBlock->addSpacing(ScaleTruncated(8, scale));
    memberBlock->addWidget(scroll, 1);

    auto *formLayout = new QVBoxLayout(form);
    formLayout->setContentsMargins(ScaleTruncated(20, scale), ScaleTruncated(5, scale), ScaleTruncated(20, scale),
                                   ScaleTruncated(10, scale));
    formLayout->addLayout(nameBlock);
    formLayout->addLayout(memberBlock, 1);
    formLayout->addSpacing(ScaleTruncated(20, scale));
    formLayout->addWidget(submitButton, 0, Qt::AlignHCenter);

    // The form and the busy sign share the same area, so the sign can appear over the form without
    // moving its fields.
    auto *overlay = new BasicOverlayLayout(GetContentWidget());
    overlay->addWidget(form);
    overlay->addWidget(busyOverlay);
    overlay->setAlignment(busyOverlay, Qt::AlignCenter);
    busyOverlay->hide();

    connect(selectAllBox, &QCheckBox::clicked, this, &NoticeGroupEdit::onMemSelectAll);
    connect(removeButton, &QPushButton::clicked, this, &NoticeGroupEdit::onMemDelete);
    connect(addButton, &QPushButton::clicked, this, &NoticeGroupEdit::onAddMember);
    // textChanged also fires for text set from code, so a name loaded by ModifyGroup passes
    // through the same limit as a typed one.
    connect(nameEdit, &QLineEdit::textChanged, this, &NoticeGroupEdit::onGroupNameTextChanged);
    connect(this, &BasicWidget::CloseWnd, this, &NoticeGroupEdit::onCloseWnd);
}

// The child widgets still exist here, as QWidget deletes them only after this body, so the timer
// and the busy sign can still be used.
NoticeGroupEdit::~NoticeGroupEdit()
{
    onCloseUIMessageSendingBox();
}

QPushButton *NoticeGroupEdit::SubmitButton() const
{
    return submitButton;
}

QPushButton *NoticeGroupEdit::RemoveButton() const
{
    return removeButton;
}

// isHidden reports the sign's own state. isVisible would also be false whenever the form itself is
// not on screen.
bool NoticeGroupEdit::IsBusy() const
{
    return !busyOverlay->isHidden();
}

// Read from the layout because memberRows is a hash and has no useful order.
QList<GroupMemberItem *> NoticeGroupEdit::RowsInOrder() const
{
    return WidgetsInLayout<GroupMemberItem>(membersColumn);
}

// Number 0 gets a fixed name. Otherwise first and last name are joined by a space, and when both
// are blank the number stands in: 1042 with two empty names gives "1042". A missing last name
// leaves a trailing space, which sorting trims.
QString NoticeGroupEdit::MemberName(qint64 number, const QString &first, const QString &last) const
{
    if (number == 0)
        return tr("Administrator");
    const QString name = first + QLatin1Char(' ') + last;
    return name.trimmed().isEmpty() ? QStringLiteral("%1").arg(number) : name;
}

// Empties rows, numbers and names together, since the other methods expect them to agree. The rows
// are deleted at once, so this must not be called from a signal of a row.
void NoticeGroupEdit::clearMembers()
{
    for (GroupMemberItem *row : qAsConst(memberRows)) {
        membersColumn->removeWidget(row);
        delete row;
    }
    memberRows.clear();
    memberIds.clear();
    memberNames.clear();
    selectAllBox->setChecked(false);
}

// Adds only the row; the caller keeps memberIds and memberNames in step. The number must not have
// a row yet, as insert would replace the pointer and leave the earlier row on screen but
// untracked. The layout gives the new row its parent.
void NoticeGroupEdit::addMemberRow(qint64 number, const QString &name, bool asCreator)
{
    auto *row = new GroupMemberItem(name, number, myShortNum);
    if (asCreator)
        row->setAsCreator();
    connect(row, &GroupMemberItem::addChecked, this, &NoticeGroupEdit::onAddChecked);
    membersColumn->addWidget(row);
    memberRows.insert(number, row);
}

// Puts the user's own row first and the others after it in pinyin order of their names: an own row
// "c" with others "b" and "a" shows c, a, b. Rows with equal names may come in either order.
// Needed after filling, because rows created from a hash arrive in no fixed order.
void NoticeGroupEdit::sortMemberItems()
{
    QList<GroupMemberItem *> rows;
    for (GroupMemberItem *row : qAsConst(memberRows)) {
        if (row->ShortNum() != myShortNum)
            rows << row;
    }
    std::sort(rows.begin(), rows.end(), [](const GroupMemberItem *a, const GroupMemberItem *b) {
        return ToPinyin(a->NameLabel()->text().trimmed()) < ToPinyin(b->NameLabel()->text().trimmed());
    });
    if (GroupMemberItem *own = memberRows.value(myShortNum))
        rows.prepend(own);
    // Taking a row out of the layout does not delete it. Each is appended again in turn, so at the
    // end the layout has the order of the list.
    for (GroupMemberItem *row : qAsConst(rows)) {
        membersColumn->removeWidget(row);
        membersColumn->addWidget(row);
    }
}

// Counts rows, the user's own included, so a new create form shows 1.
void NoticeGroupEdit::updateMemberCount()
{
    countLabel->setText(QStringLiteral("%1").arg(memberRows.size()));
    if (memberRows.isEmpty())
        selectAllBox->setChecked(false);
}

void NoticeGroupEdit::onGroupNameTextChanged(const QString &text)
{
    // Eleven three-byte characters pass the 30-character limit of the field but take 33 bytes, so
    // they are shortened here.
    const QString fitting = LongestPrefixWithin(text, kNameBytes, LengthUnit::Utf8Bytes);
    if (fitting == text)
        return;
    // setText would emit textChanged and enter this slot again.
    const QSignalBlocker blocker(nameEdit);
    nameEdit->setText(fitting);
    nameEdit->setCursorPosition(fitting.size());
}

void NoticeGroupEdit::onMemSelectAll(bool checked)
{
    for (GroupMemberItem *row : qAsConst(memberRows)) {
        if (row->ShortNum() != myShortNum)
            row->CheckBox()->setChecked(checked);
    }
}

// The arguments are ignored because one click says nothing about the other rows. All are read
// again: with three other members and two ticked, Select All goes off; the third tick turns it on.
// Setting it from code emits no clicked, so onMemSelectAll does not run in return.
void NoticeGroupEdit::onAddChecked(quint64, bool)
{
    bool all = true;
    for (GroupMemberItem *row : qAsConst(memberRows))
        all = all && (row->ShortNum() == myShortNum || row->CheckBox()->isChecked());
    selectAllBox->setChecked(all);
    updateMemberCount();
}

void NoticeGroupEdit::onMemDelete()
{
    // The iterator advances here only for rows that stay. For a removed row, erase returns the
    // next entry; advancing past that as well would skip a member.
    for (auto entry = memberRows.begin(); entry != memberRows.end();) {
        GroupMemberItem *row = entry.value();
        if (row->ShortNum() == myShortNum || !row->CheckBox()->isChecked()) {
            ++entry;
            continue;
        }
        memberNames.remove(row->ShortNum());
        memberIds.removeAll(row->ShortNum());
        membersColumn->removeWidget(row);
        delete row;
        entry = memberRows.erase(entry);
    }
    updateMemberCount();
    // The ticked rows are gone and those left are unticked, so a Select All still ticked would no
    // longer match them.
    selectAllBox->setChecked(false);
}

// Opens the picker with the present members already chosen, the user included, so that submitting
// it unchanged gives the same members back.
void NoticeGroupEdit::onAddMember()
{
    if (!memberNames.contains(myShortNum))
        memberNames.insert(myShortNum, GetMyFullName());
    SupGroupMemberMap selection;
    for (auto member = memberNames.cbegin(); member != memberNames.cend(); ++member) {
        SupGroupMember chosen;
        chosen.name = member.value();
        chosen.id = static_cast<quint64>(member.key());
        chosen.checked = false;
        chosen.checkable = true;
        selection.insert(chosen.id, chosen);
    }
    picker = new TLContactframe(this, 1);
    connect(picker->contact, &TLContact::SigSubmit, this, &NoticeGroupEdit::onContactSubmit);
    connect(picker, &BasicWidget::CloseWnd, this, &NoticeGroupEdit::onContactCancle);
    picker->show();
    picker->SetTitle(tr("Select Group Members"));
    // Handed over before the contacts start loading, so the selection is in place when they
    // arrive.
    picker->contact->selectedMembers = selection;
    picker->contact->StartLoadInternalContacts();
}

// Serves both cancelling and the end of a successful pick. Deletion is deferred because the call
// can come from a signal of the picker or of its contact page. The null pointer makes a further
// call return at once.
void NoticeGroupEdit::onContactCancle()
{
    if (!picker)
        return;
    picker->close();
    picker->deleteLater();
    picker = nullptr;
}

void NoticeGroupEdit::onContactSubmit()
{
    if (!picker)
        return;
    // A copy, as the picker is closed before the selection is used.
    const SupGroupMemberMap chosen = picker->contact->selectedMembers;
    // Too large a selection leaves the picker open and the form untouched, so the user can reduce
    // it. The user's own number is added below even if it was not chosen, so 300 chosen others
    // make 301 members, and the submit handlers count again.
    if (chosen.size() > kMaxMembers) {
        Notify("Sorry, the maximum number of group member is 300.");
        return;
    }
    onContactCancle();
    // The selection replaces the member list instead of adding to it: members unticked in the
    // picker disappear, and ticks in the form are lost.
    clearMembers();
    for (const SupGroupMember &member : chosen)
        memberNames.insert(static_cast<qint64>(member.id), member.name);
    if (!memberNames.contains(myShortNum))
        memberNames.insert(myShortNum, GetMyFullName());
    addMemberByDir();
    sortMemberItems();
}

// Creates rows for the names that have none yet, using memberIds to tell which are done, so a
// repeated call adds no second row. The own name goes in before the loop because inserting into
// the hash during it could invalidate the iterator. Rows come in hash order; the caller sorts
// them.
void NoticeGroupEdit::addMemberByDir()
{
    memberNames.insert(myShortNum, GetMyFullName());
    for (auto member = memberNames.cbegin(); member != memberNames.cend(); ++member) {
        if (memberIds.contains(member.key()))
            continue;
        memberIds << member.key();
        addMemberRow(member.key(), member.value(), member.key() == myShortNum);
    }
    updateMemberCount();
}

void NoticeGroupEdit::showSubmitting(quint64 requestId)
{
    requests.Await(requestId);
    // At most one timer runs, so one left from an earlier submission cannot end the new wait
    // early. It can be deleted directly here because this is not called from its timeout signal.
    if (submitTimer) {
        submitTimer->stop();
        delete submitTimer;
    }
    submitTimer = new QTimer(this);
    submitTimer->setInterval(kSubmitTimeoutMs);
    connect(submitTimer, &QTimer::timeout, this, &NoticeGroupEdit::onSendTimeout);
    submitTimer->start();
    busyOverlay->show();
    busyOverlay->raise();
    busyOverlay->Spinner()->SetPlaying(true);
}

// Also runs when nothing is being submitted, as in the destructor; then there is no timer to stop.
// The wait cursor is left to stopWaiting.
void NoticeGroupEdit::onCloseUIMessageSendingBox()
{
    if (submitTimer) {
        submitTimer->stop();
        // onSendTimeout reaches this line from the timer's own timeout signal, so the timer must
        // outlive the call.
        submitTimer->deleteLater();
        submitTimer = nullptr;
    }
    busyOverlay->hide();
    busyOverlay->Spinner()->SetPlaying(false);
}

void NoticeGroupEdit::onCloseWnd()
{
    releaseWindow();
}

// Closing destroys the window instead of keeping it hidden, so no old name or members turn up at
// the next opening.
void NoticeGroupEdit::closeEvent(QCloseEvent *event)
{
    event->accept();
    releaseWindow();
}

// Undoes the wait cursor set by the submit handlers. It belongs to this window, not to the whole
// application.
void NoticeGroupEdit::stopWaiting()
{
    setCursor(Qt::ArrowCursor);
}

// The wait is marked as run out before SubmitTimeout goes out, so a result that comes afterwards
// counts as late. The subclass's slot restores the cursor and tells the user.
void NoticeGroupEdit::onSendTimeout()
{
    requests.WaitRanOut();
    onCloseUIMessageSendingBox();
    emit SubmitTimeout();
}

TLAwaitedRequests::Answer NoticeGroupEdit::takeAnswer(qint64 requestId, bool success)
{
    // Request ids go out as quint64 and come back in the results as qint64, hence the cast.
    const TLAwaitedRequests::Answer answer = requests.Take(static_cast<quint64>(requestId));
    if (answer == TLAwaitedRequests::Answer::Awaited) {
        onCloseUIMessageSendingBox();
        stopWaiting();
    } else if (answer == TLAwaitedRequests::Answer::Late) {
        // The busy state is left alone here, since it was ended by the time-out and may by now
        // belong to a newer request. A late success is still returned, so the caller can correct
        // what the user was told.
        TL_LOG_INFO << "result after the time-out:" << requestId << success;
        // The time-out told the user it failed.
        if (!success)
            return TLAwaitedRequests::Answer::Unknown;
    }
    return answer;
}

// The parent counts only when the window is created; with one already open, the argument is
// ignored.
NoticeGroupCreateWidget *NoticeGroupCreateWidget::GetInstance(QWidget *parent)
{
    if (!g_create)
        g_create = new NoticeGroupCreateWidget(parent);
    return g_create;
}

bool NoticeGroupCreateWidget::HasInstance()
{
    return g_create != nullptr;
}

void NoticeGroupCreateWidget::GetUnInstance()
{
    ReleaseWindow(g_create);
}

NoticeGroupCreateWidget::NoticeGroupCreateWidget(QWidget *parent)
    : NoticeGroupEdit(parent)
{
    SetTitle(tr("Create Notice Group"));
    connect(submitButton, &QPushButton::clicked, this, &NoticeGroupCreateWidget::onCreateBtnClicked);
    // Results of create requests sent elsewhere can arrive here too; takeAnswer sorts them out by
    // request id.
    connect(BLLController::GetInstance(), &BLLController::SigCallbackOrgNoticeGroupCreateRes, this,
            &NoticeGroupCreateWidget::onOrgNoticeGroupCreateRes);
    connect(this, &NoticeGroupEdit::SubmitTimeout, this, &NoticeGroupCreateWidget::onSubmitTimeout);
    ceateNoticeGroup();
}

// Covers deletion by the parent, which bypasses ReleaseWindow. After a release the pointer may
// already refer to a newer window, and the comparison keeps that one registered.
NoticeGroupCreateWidget::~NoticeGroupCreateWidget()
{
    if (g_create == this)
        g_create = nullptr;
}

// Resets the form to a group whose only member is the user, shown as creator. clearMembers has to
// come before the additions because it empties all three collections.
void NoticeGroupCreateWidget::ceateNoticeGroup()
{
    selectAllBox->setChecked(false);
    nameEdit->clear();
    countLabel->setText(QStringLiteral("0"));
    clearMembers();
    memberIds << myShortNum;
    memberNames.insert(myShortNum, GetMyFullName());
    addMemberRow(myShortNum, GetMyFullName(), true);
    updateMemberCount();
}

void NoticeGroupCreateWidget::onCreateBtnClicked()
{
    if (IsSubmitting())
        return;
    createNormalGroup();
}

// Checks the form and sends the request. Each failed check returns before anything is sent and
// leaves the form as it was, so the user can correct it and submit again.
void NoticeGroupCreateWidget::createNormalGroup()
{
    if (memberIds.size() > kMaxMembers) {
        Notify(" Sorry, the maximum number of group members is 300. ");
        return;
    }
    // A name of spaces only becomes empty here and is refused by the next check.
    const QString name = nameEdit->text().trimmed();
    if (name.isEmpty()) {
        Notify("Please enter group name.");
        return;
    }
    if (name.toUtf8().size() > kNameBytes) {
        Notify("The maximum length of group name is 30 characters.");
        return;
    }
    if (!memberIds.contains(myShortNum))
        memberIds << myShortNum;
    BllOrgGroupCreateReqStructIn request;
    request.group_name = name;
    request.member_arr = memberIds;
    // Still 0 after the call means that no request was taken. No result would come, so the busy
    // state must not begin.
    quint64 seq = 0;
    BLLController::GetInstance()->BllOrgGroupCreateReq(request, &seq);
    if (seq == 0) {
        Notify("Network unavailable, please check your network settings.");
        return;
    }
    setCursor(Qt::WaitCursor);
    showSubmitting(seq);
}

// Success destroys the window; the other results keep it open with its name and members for
// another attempt. An awaited success closes it without a message.
void NoticeGroupCreateWidget::onOrgNoticeGroupCreateRes(CallbackOrgGroupCreateResStructOut tag)
{
    TL_LOG_INFO << tag.res_seq_id << tag.result << tag.group_id;
    const TLAwaitedRequests::Answer answer = takeAnswer(tag.res_seq_id, tag.result == 1);
    if (answer == TLAwaitedRequests::Answer::Unknown)
        return;
    switch (tag.result) {
    case 1:
        // Told it failed, the user now hears it was done.
        if (answer == TLAwaitedRequests::Answer::Late)
            Notify("Success.");
        clearMembers();
        GetUnInstance();
        return;
    case 2:
        Notify("Sorry, failed to create the new group.");
        break;
    case 3:
        Notify("Sorry, the group name exists already.");
        break;
    case 4:
        Notify("Sorry, you have no authority to create the group.");
        break;
    case 5:
        Notify("Some group members do not exist now, please update internal contacts.");
        break;
    default:
        Notify("Sorry, failed to submit due to network error. Please try again later.");
        break;
    }
}

// The busy sign is already gone when this runs; only the cursor is left to restore. The form stays
// open for another attempt.
void NoticeGroupCreateWidget::onSubmitTimeout()
{
    stopWaiting();
    Notify("Sorry, failed to submit due to network error. Please try again later.");
}

void NoticeGroupCreateWidget::releaseWindow()
{
    GetUnInstance();
}

NoticeGroupModifyWidget *NoticeGroupModifyWidget::GetInstance(QWidget *parent)
{
    if (!g_modify)
        g_modify = new NoticeGroupModifyWidget(parent);
    return g_modify;
}

bool NoticeGroupModifyWidget::HasInstance()
{
    return g_modify != nullptr;
}

void NoticeGroupModifyWidget::GetUnInstance()
{
    ReleaseWindow(g_modify);
}

NoticeGroupModifyWidget::NoticeGroupModifyWidget(QWidget *parent)
    : NoticeGroupEdit(parent)
{
    SetTitle(tr("Edit Notice Group"));
    // Only the members can be edited: the modify request carries the group id and the member
    // numbers, not the name.
    nameEdit->setEnabled(false);
    connect(submitButton, &QPushButton::clicked, this, &NoticeGroupModifyWidget::onSubmitBtnClicked);
    connect(BLLController::GetInstance(), &BLLController::SigCallbackOrgNoticeGroupModifyRes, this,
            &NoticeGroupModifyWidget::onNoticeGroupModifyRes);
    connect(this, &NoticeGroupEdit::SubmitTimeout, this, &NoticeGroupModifyWidget::onSubmitTimeout);
}

NoticeGroupModifyWidget::~NoticeGroupModifyWidget()
{
    if (g_modify == this)
        g_modify = nullptr;
}

// Must run after GetInstance and before a submit, which takes the group id from editedGroup.
// Calling it again for another group replaces the name, members and rows.
void NoticeGroupModifyWidget::ModifyGroup(const OrgGroupInfo &group)
{
    editedGroup = group;
    nameEdit->setText(group.group_name);
    QList<OrgGroupMemberInfo> members;
    BLLController::GetInstance()->BllGetOrgGroupMember(group.group_id, &members);
    countLabel->setText(QStringLiteral("0"));
    clearMembers();
    for (const OrgGroupMemberInfo &member : qAsConst(members)) {
        // A number listed twice is one member, with one row.
        if (memberRows.contains(member.short_num))
            continue;
        memberIds << member.short_num;
        const QString name = MemberName(member.short_num, member.first_name, member.last_name);
        memberNames.insert(member.short_num, name);
        addMemberRow(member.short_num, name, false);
        if (member.short_num == myShortNum) {
            GroupMemberItem *own = memberRows.value(myShortNum);
            // Only the user's own row is locked and marked as creator; the other rows can be
            // ticked and removed.
            own->CheckBox()->setEnabled(false);
            own->setAsCreator();
        }
    }
    sortMemberItems();
    updateMemberCount();
}

void NoticeGroupModifyWidget::onSubmitBtnClicked()
{
    if (IsSubmitting())
        return;
    // The stored list may lack the user, who is then added to the request. That alone makes the
    // two sets differ and counts as a change.
    if (!memberIds.contains(myShortNum)) {
        memberIds << myShortNum;
        memberNames.insert(myShortNum, GetMyFullName());
    }
    if (memberIds.size() > kMaxMembers) {
        Notify(" Sorry, the maximum number of group members is 300. ");
        return;
    }
    BLLController *controller = BLLController::GetInstance();
    QList<OrgGroupMemberInfo> stored;
    // Read again at submit, so the comparison is with what the library holds now and not with what
    // it held when the form was filled.
    controller->BllGetOrgGroupMember(editedGroup.group_id, &stored);
    QSet<qint64> storedNumbers;
    for (const OrgGroupMemberInfo &member : qAsConst(stored))
        storedNumbers.insert(member.short_num);
    // Compared as sets because order does not matter: stored 1, 2, 3 equals 3, 1, 2, and removing
    // a member and picking it again is no change.
    const bool same = storedNumbers == QSet<qint64>(memberIds.cbegin(), memberIds.cend());
    if (same) {
        Notify("Nothing changed.");
        return;
    }
    BllOrgGroupModifyReqStructIn request;
    request.group_id = editedGroup.group_id;
    request.member_arr = memberIds;
    quint64 seq = 0;
    controller->BllOrgGroupModifyReq(request, &seq);
    if (seq == 0) {
        Notify("Network unavailable, please check your network settings.");
        return;
    }
    setCursor(Qt::WaitCursor);
    showSubmitting(seq);
}

// Success is announced and closes the window, whether it came in time or late. Any other result
// gives one general message and keeps the form open with its edits.
void NoticeGroupModifyWidget::onNoticeGroupModifyRes(CallbackOrgGroupModifyResStructOut tag)
{
    TL_LOG_INFO << tag.res_seq_id << tag.result;
    if (takeAnswer(tag.res_seq_id, tag.result == 1) == TLAwaitedRequests::Answer::Unknown)
        return;
    if (tag.result == 1) {
        Notify("Success.");
        GetUnInstance();
    } else {
        Notify("Sorry, failed to modify the group.");
    }
}

// As in the create window, the edits are kept, so the user can submit them again.
void NoticeGroupModifyWidget::onSubmitTimeout()
{
    stopWaiting();
    Notify("Sorry, failed to edit group. Please try again.");
}

void NoticeGroupModifyWidget::releaseWindow()
{
    GetUnInstance();
}
