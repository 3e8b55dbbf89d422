/*
 * Builds an event's pop-up from a table of kinds and sees to it that the event is marked read
 * once. The constructor lays out the window, SetEventInfo then gives it a key in a process-wide
 * registry, and buttons, title bar and close event all end in exitWith. That clears the key, sends
 * the read state and emits the exit code; the receiver of the signal is expected to call Dispose.
 * Windows of one event share a key, so the first exit speaks for all of them.
 */
#include "tl_alert_popup_message_box.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_alert_sound.h"
#include "tl_basic_button.h"
#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_shadow_parameters.h"
#include "tl_uncovered_windows.h"
#include "ui_alert_message_box.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QVBoxLayout>

namespace {

// Holds plain pointers and owns no window. The destructor does not touch it, so a registered
// window has to leave through an exit or Dispose before it is deleted.
QHash<QString, AlertPopupMessageBox *> &Registry()
{
    static QHash<QString, AlertPopupMessageBox *> registry;
    return registry;
}

struct KindLook
{
    // Title and icon point to string literals, so rows can be copied without care for ownership.
    const char *title;
    const char *icon;
    int buttons;      // 1 "OK", 2 "Cancel" and "Check", 3 with "Checklist"
    bool openGroupOk; // "OK" opens the group (start events of the open group)
};

// Titles are translated in this class's context when shown.
const QHash<int, KindLook> &KindLooks()
{
    // The numbers follow a pattern that callers count on. A start kind with two buttons is
    // followed by its one-button version for the open group: 7 and 8, 11 and 12, 14 and 15, 20 and
    // 21, 23 and 24. Alerts differ: 3 is 2 with a checklist, and 17 to 19 are the drill versions
    // of 1 to 3.
    static const QHash<int, KindLook> looks{
        {1, {QT_TRANSLATE_NOOP("AlertPopupMessageBox", "Alert Released"), ":/common/alert_released.png", 1, false}},
        {17, {QT_TRANSLATE_NOOP("AlertPopupMessageBox", "Drill Alert Released"), ":/common/alert_released.png", 1, false}},
        {2, {QT_TRANSLATE_NOOP("AlertPopupMessageBox", "Alert"), ":/common/alert_icon.png", 2, false}},
        {18, {QT_TRANSLATE_NOOP("AlertPopupMessageBox", "Drill Alert"), ":/common/alert_icon.png", 2, false}},
        {3, {QT_TRANSLATE_NOOP("AlertPopupMessageBox", "Alert"), ":/common/alert_icon.png", 3, false}},
        {19, {QT_TRANSLATE_NOOP("AlertPopupMessageBox", "Drill Alert"), ":/common/alert_icon.png", 3, false}},
        {7, {QT_TRANSLATE_NOOP("AlertPopupMessageBox", "Panic"), ":/common/panic_send_red.png", 2, false}},
        {8, {QT_TRANSLATE_NOOP("AlertPopupMessageBox", "Panic"), ":/common/panic_send_red.png", 1, true}},
        {9, {QT_TRANSLATE_NOOP("AlertPopupMessageBox", "Panic Released"), ":/common/panic_quit.png", 1, false}},
        {10, {QT_TRANSLATE_NOOP("AlertPopupMessageBox", "Panic Quit"), ":/common/panic_quit.png", 1, false}},
        {11, {QT_TRANSLATE_NOOP("AlertPopupMessageBox", "Check In"), ":/common/check_in_red.png", 2, false}},
        {12, {QT_TRANSLATE_NOOP("AlertPopupMessageBox", "Check In"), ":/common/check_in_red.png", 1, true}},
        {13, {QT_TRANSLATE_NOOP("AlertPopupMessageBox", "Check In Ended"), ":/common/check_in_gray.png", 1, false}},
        {14, {QT_TRANSLATE_NOOP("AlertPopupMessageBox", "Roster Event"), ":/message/roster_event_red.png", 2, false}},
        {15, {QT_TRANSLATE_NOOP("AlertPopupMessageBox", "Roster Event"), ":/message/roster_event_red.png", 1, true}},
        {16, {QT_TRANSLATE_NOOP("AlertPopupMessageBox", "Roster Event Ended"), ":/message/roster_event_gray.png", 1, false}},
        {20, {QT_TRANSLATE_NOOP("AlertPopupMessageBox", "Task"), ":/common/collaboration_red.png", 2, false}},
        {21, {QT_TRANSLATE_NOOP("AlertPopupMessageBox", "Task"), ":/common/collaboration_red.png", 1, true}},
        {22, {QT_TRANSLATE_NOOP("AlertPopupMessageBox", "Task Completed"), ":/common/collaboration_gray.png", 1, false}},
        {23, {QT_TRANSLATE_NOOP("AlertPopupMessageBox", "Threat Assessment"), ":/message/assess_threat_red.png", 2, false}},
        {24, {QT_TRANSLATE_NOOP("AlertPopupMessageBox", "Threat Assessment"), ":/message/assess_threat_red.png", 1, true}},
        {25, {QT_TRANSLATE_NOOP("AlertPopupMessageBox", "Threat Assessment Completed"), ":/message/assess_threat_gray.png", 1,
              false}},
    };
    return looks;
}

// Takes event types, not kinds: a drill alert has kind 18 or 19 but is registered as event type 2.
bool IsStartType(int event_type)
{
    return event_type == 2 || event_type == 7 || event_type == 11 || event_type == 14 || event_type == 20 ||
           event_type == 23;
}

} // namespace

// Leaves the window hidden and without a key. SetEventInfo has to follow before it is shown, or
// its exit sends no read state.
AlertPopupMessageBox::AlertPopupMessageBox(const QString &headline, const QString &body, int kind, QWidget *parent)
    : BasicDialog(parent, false, true, true, BasicShadowParameters(10, 10, 0, 0), false, false)
    , m_box(nullptr)
    , m_kind(kind)
{
    activateWindow();
    // Changing the flags hides a window that is already visible, so this belongs before the first
    // show.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    KeepUncovered(this);

    // Has to exist before applyKind, which reaches into its buttons, labels and button row.
    m_box = new UI_AlertMessageBox(headline, body, kind, this, true, UI_AlertMessageBox::DetailFormat::ClientHtml);
    auto *layout = new BasicDpiAwareLayout<QVBoxLayout>(GetContentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_box);
    applyKind();

    connect(this, &BasicDialog::CloseWnd, this, &AlertPopupMessageBox::onCloseWnd);
    // While no sound output exists, each pop-up on screen says its sound is silent.
    connect(TLAlertSound::GetInstance(), &TLAlertSound::SigNoOutput, this,
            [this] { m_box->ShowSoundNotice(TLAlertSound::NoOutputText()); });
    // With the box as receiver the connection ends together with it.
    connect(TLAlertSound::GetInstance(), &TLAlertSound::SigOutputBack, m_box, &UI_AlertMessageBox::HideSoundNotice);
}

AlertPopupMessageBox::~AlertPopupMessageBox() = default;

void AlertPopupMessageBox::applyKind()
{
    const auto look = KindLooks().constFind(m_kind);
    // For an unknown kind look is the end iterator and must not be read; buttons is then 0, and
    // the uses of look below are guarded by it.
    const int buttons = look == KindLooks().constEnd() ? 0 : look->buttons;
    BasicButton *first = m_box->cancel_button;
    BasicButton *check = m_box->check_button;
    BasicButton *checklist = m_box->checklist_button;
    // The same button serves as "OK" when alone and as "Cancel" beside others; onOkBtnClicked
    // handles both.
    if (buttons == 1) {
        first->setText(tr("OK"));
        first->SetButtonType(0);
    } else if (buttons > 1) {
        first->setText(tr("Cancel"));
    }
    if (buttons > 0) {
        m_box->title_label->setText(tr(look->title));
        const double scale = GetDpiScale();
        const QSize iconSize(qRound(30 * scale), qRound(30 * scale));
        m_box->icon_label->setPixmap(
            QPixmap(QString::fromLatin1(look->icon)).scaled(iconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    if (m_kind == 25)
        m_box->setFixedWidth(ScaleTruncated(350, GetDpiScale()));

    // An unknown kind shows no buttons; its window still closes from the title bar.
    if (buttons == 0)
        return;
    auto *row = new BasicDpiAwareLayout<QHBoxLayout>(m_box->button_row);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    if (buttons == 1) {
        row->addStretch(1);
        row->addWidget(first);
        row->addStretch(1);
    } else if (buttons == 2) {
        row->addStretch(1);
        row->addWidget(first);
        row->addSpacing(ScaleTruncated(20, GetDpiScale()));
        row->addWidget(check);
        row->addStretch(1);
    } else {
        // The stretches 2, 1, 1, 2 make the outer margins twice the gaps: 120 spare pixels split
        // into 40, 20, 20 and 40.
        row->addStretch(2);
        row->addWidget(first);
        row->addStretch(1);
        row->addWidget(check);
        row->addStretch(1);
        row->addWidget(checklist);
        row->addStretch(2);
    }
    // All three are connected whatever the count, so the layout above can change without touching
    // the signals.
    connect(first, &QPushButton::clicked, this, &AlertPopupMessageBox::onOkBtnClicked);
    connect(check, &QPushButton::clicked, this, &AlertPopupMessageBox::onAlertBtnClicked);
    connect(checklist, &QPushButton::clicked, this, &AlertPopupMessageBox::onChecklistBtnClicked);
}

QString AlertPopupMessageBox::EventKey(int event_type, qint64 event_id)
{
    // Event 57 gives "2_57" as an alert and "1_57" as its release, so both windows can be
    // registered side by side.
    return QStringLiteral("%1_%2").arg(event_type).arg(event_id);
}

// The pointer is good only until the window's deferred deletion; look it up again rather than keep
// it.
AlertPopupMessageBox *AlertPopupMessageBox::Registered(const QString &key)
{
    return Registry().value(key, nullptr);
}

// Meant to be called once per window: a second call with another event would leave the entry under
// the old key behind.
void AlertPopupMessageBox::SetEventInfo(quint64 group_id, int event_type, qint64 event_id)
{
    m_groupId = group_id;
    m_eventType = event_type;
    m_eventId = event_id;
    m_key = EventKey(event_type, event_id);
    // An earlier window of the same event keeps the key.
    if (!Registry().contains(m_key))
        Registry().insert(m_key, this);
}

void AlertPopupMessageBox::SetMoreGroups(const QList<FastAlertGroupItemStruct> &groups)
{
    // Used by onClearUnread for event types 1 and 2, where the further groups of a fast alert are
    // marked read too.
    m_moreGroups = groups;
}

void AlertPopupMessageBox::SetCrisisType(const QString &crisis_type)
{
    // Only kept here for the receiver of OpenChecklist, which asks for it before disposing of the
    // window.
    m_crisisType = crisis_type;
}

void AlertPopupMessageBox::GetCrisisType(QString *crisis_type) const
{
    if (crisis_type)
        *crisis_type = m_crisisType;
}

void AlertPopupMessageBox::CloseAsRead()
{
    if (!Registry().contains(m_key))
        return;
    // With the key gone, onClearUnread returns at its first check, so the library's own report is
    // not echoed back to it.
    Registry().remove(m_key);
    onClearUnread();
    emit SigButtonClicked(Dismissed, m_groupId);
}

void AlertPopupMessageBox::Dispose()
{
    // Compares the pointer and not just the key: after this window's exit a new one of the same
    // event may have registered, and its entry must stay.
    if (Registry().value(m_key, nullptr) == this)
        Registry().remove(m_key);
    // Deferred, so that handlers of this window still on the stack can finish.
    deleteLater();
}

// The read state goes first, while the event data is certain to be there; the receiver of the
// signal may dispose of the window. Repeated exits emit the signal again but send no second read
// state.
void AlertPopupMessageBox::exitWith(int code)
{
    onClearUnread();
    emit SigButtonClicked(code, m_groupId);
}

void AlertPopupMessageBox::onChecklistBtnClicked()
{
    exitWith(OpenChecklist);
}

void AlertPopupMessageBox::onAlertBtnClicked()
{
    exitWith(OpenGroup);
}

void AlertPopupMessageBox::onOkBtnClicked()
{
    const auto look = KindLooks().constFind(m_kind);
    // "OK" on kind 8 gives OpenGroup; "Cancel" on kind 7 is the same button and gives Dismissed,
    // as does an unknown kind.
    exitWith(look != KindLooks().constEnd() && look->openGroupOk ? OpenGroup : Dismissed);
}

void AlertPopupMessageBox::onCloseWnd()
{
    exitWith(Dismissed);
}

void AlertPopupMessageBox::onClearUnread()
{
    // By key: whichever window of the event exits first sends the read state.
    if (!Registry().contains(m_key))
        return;
    // Removed before the library is called, so a read report coming back finds no window to close.
    Registry().remove(m_key);
    const qint64 group_id = qint64(m_groupId);
    // 1 marks the start of an event as read and 2 its end, the same coding that arrives in the
    // library's read reports.
    const int state = IsStartType(m_eventType) ? 1 : 2;
    BLLController *controller = BLLController::GetInstance();
    switch (m_eventType) {
    case 1:
    case 2: {
        BllNoticeGroupAlertMessageSetReadedStateStructIn in;
        in.group_id = group_id;
        in.alert_id = m_eventId;
        in.alert_state = state;
        controller->BllNoticeGroupAlertMessageSetReadedState(in);
        // The structure is reused, so alert_state carries over and only the ids change. An alert
        // with two further groups makes three calls.
        for (const FastAlertGroupItemStruct &group : m_moreGroups) {
            in.group_id = group.group_id;
            in.alert_id = group.alert_id;
            controller->BllNoticeGroupAlertMessageSetReadedState(in);
        }
        break;
    }
    case 7:
    case 9: {
        BllNoticeGroupPanicMessageSetReadedStateStructIn in;
        in.group_id = group_id;
        in.panic_id = m_eventId;
        in.panic_state = state;
        controller->BllNoticeGroupPanicMessageSetReadedState(in);
        break;
    }
    case 11:
    case 13: {
        BllNoticeGroupCheckInMessageSetReadedStateStructIn in;
        in.group_id = group_id;
        in.check_in_id = m_eventId;
        in.check_in_state = state;
        controller->BllNoticeGroupCheckInMessageSetReadedState(in);
        break;
    }
    case 14:
    case 16: {
        BllNoticeGroupRosterEventSetReadedStateStructIn in;
        in.group_id = group_id;
        in.roster_event_id = m_eventId;
        in.roster_event_state = state;
        controller->BllNoticeGroupRosterEventSetReadedState(in);
        break;
    }
    case 20:
    case 22: {
        BllNoticeGroupTaskMSetReadedStateStructIn in;
        in.group_id = group_id;
        in.taskm_id = m_eventId;
        in.taskm_state = state;
        controller->BllNoticeGroupTaskMSetReadedState(in);
        break;
    }
    case 23:
    case 25: {
        BllNoticeGroupAssessmentSetReadedStateStructIn in;
        in.group_id = group_id;
        in.assessment_id = m_eventId;
        // The value is 1 or 2, so narrowing it loses nothing.
        in.assessment_state = quint8(state);
        controller->BllNoticeGroupAssessmentSetReadedState(in);
        break;
    }
    // Other types send nothing, though their key has been removed by now.
    default:
        break;
    }
}

void AlertPopupMessageBox::closeEvent(QCloseEvent *event)
{
    // A close from the window system counts as dismissed, like the title bar's button; the base
    // class's handler is not called.
    exitWith(Dismissed);
    event->accept();
}
