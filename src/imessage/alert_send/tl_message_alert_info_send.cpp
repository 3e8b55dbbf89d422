/*
 * Lists the group's alert types as radio rows and turns the chosen one into m_request, which
 * passes through the wizard, the send box or both before SigSendAlertType carries it out.
 * SetGroupState only stores the state, so onUpdataAlertTypeItem has to run afterwards for the rows
 * to follow it. The wizard hands back a whole record that replaces m_request, while the box only
 * adds information, location name and drill flag. Both windows are held in QPointers, which become
 * null once the window is deleted.
 */
#include "tl_message_alert_info_send.h"

#include "bridge/tl_bllcontroller.h"
#include "message/tl_group_name_order.h"
#include "tl_alert_confirmation_text.h"
#include "tl_alert_send_ui.h"
#include "tl_basic_button.h"
#include "tl_basic_dpi_aware_layout.h"
#include "tl_log_line.h"
#include "tl_message_alert_info_send_item.h"
#include "tl_message_alert_send_box.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Rich text, so it may only be appended to a name that has already been escaped.
const QString kE911Mark = QStringLiteral(" <font style=\"color: rgb(255,0,0);\">(E911)</font>");

// Alert type names are compared without regard to case, so "Lockdown" in the group matches
// "lockdown" in the fast alert list.
bool SameType(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Whether the fast alert list marks the type as one that reaches E911.
bool IsE911Type(const BllFastAlertListStructOut &fast, const QString &name)
{
    for (const FastAlertListStructOut &entry : fast.alert_list)
        if (SameType(entry.alert_type, name) && entry.is_e911 != 0)
            return true;
    return false;
}

// The stable sort leaves names that compare equal in the order the group lists them.
void SortByPinyin(QList<AlertDefineInfo> &defines)
{
    std::stable_sort(defines.begin(), defines.end(), [](const AlertDefineInfo &a, const AlertDefineInfo &b) {
        return GroupNameLessThan(a.name, b.name);
    });
}

} // namespace

TLMessageAlertInfoSend::TLMessageAlertInfoSend(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_next(new BasicButton(tr("Next"), 0, 4, this))
    , m_typeList(new QVBoxLayout())
{
    // Makes the record known to Qt's type system by name, which queued signal connections need to
    // copy it.
    qRegisterMetaType<BllV50AlertSendStruct>("BllV50AlertSendStruct");
    const double scale = dpi_scale_;
    auto *header = new QWidget();
    header->setFixedHeight(ScaleTruncated(35, scale));
    header->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240); border: none;"));

    auto *scroll = new BasicDpiAwareWidget<QScrollArea>();
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("border: none;"));
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget();
    content->setStyleSheet(QStringLiteral("background-color: white;"));
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    m_typeList->setContentsMargins(0, 0, 0, 0);
    m_typeList->setSpacing(0);
    contentLayout->addLayout(m_typeList);
    // Fills the space below the rows so that they stay at the top of the scroll area.
    contentLayout->addStretch(2);
    scroll->setWidget(content);

    m_next->SetEnabled(false);
    auto *buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(m_next);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(scroll);
    layout->addSpacing(ScaleTruncated(20, scale));
    layout->addLayout(buttons);
    layout->addSpacing(ScaleTruncated(10, scale));
    connect(m_next, &QPushButton::clicked, this, &TLMessageAlertInfoSend::onSendAlert);
}

TLMessageAlertInfoSend::~TLMessageAlertInfoSend() = default;

// Walks the layout because m_rows is a hash and has no display order. Items that are not rows are
// skipped by the cast.
QList<TLMessageAlertInfoSendItem *> TLMessageAlertInfoSend::Rows() const
{
    QList<TLMessageAlertInfoSendItem *> rows;
    for (int index = 0; index < m_typeList->count(); ++index)
        if (auto *row = qobject_cast<TLMessageAlertInfoSendItem *>(m_typeList->itemAt(index)->widget()))
            rows.append(row);
    return rows;
}

void TLMessageAlertInfoSend::onUpdataAlertTypeItem()
{
    // Taking an item out of the layout does not delete it or its widget: the item is deleted here,
    // the row later from the event loop, so a row that is still handling a signal survives until
    // it returns.
    while (QLayoutItem *item = m_typeList->takeAt(0)) {
        if (QWidget *row = item->widget())
            row->deleteLater();
        delete item;
    }
    // Has to be emptied together with the layout, because onChecked and onSendAlert walk this
    // table and would otherwise reach deleted rows. No row is chosen after a rebuild, so Next is
    // disabled too.
    m_rows.clear();
    m_next->SetEnabled(false);

    BllFastAlertListStructOut fast;
    BLLController::GetInstance()->BllGetFastAlertList(&fast);
    QList<AlertDefineInfo> e911Types;
    QList<AlertDefineInfo> otherTypes;
    // Splitting first and sorting each part keeps the E911 types in front whatever their names
    // are.
    for (const AlertDefineInfo &define : qAsConst(m_groupState.alert_define))
        (IsE911Type(fast, define.name) ? e911Types : otherTypes).append(define);
    SortByPinyin(e911Types);
    SortByPinyin(otherTypes);
    // The loop runs over pointers so that comparing the address with e911Types also gives the E911
    // flag of the row.
    for (const QList<AlertDefineInfo> *types : {&e911Types, &otherTypes}) {
        for (const AlertDefineInfo &define : *types) {
            // Role 0 sees a type only when its sender_permissions is 1; other roles see each type
            // in the list.
            if (m_groupState.role_type == 0 && define.sender_permissions != 1)
                continue;
            bool isNumber = false;
            // The sound type arrives as text. "7" becomes 7 and is shown as Escalation4; text that
            // is not a number becomes 0, shown as No Sound unless a custom sound name is set.
            const int sound = define.sound_type.toInt(&isNumber);
            onAddAlertTypeItem(define.name, quint8(isNumber ? sound : 0), define.custom_sound_name, define,
                               types == &e911Types);
        }
    }
}

void TLMessageAlertInfoSend::onAddAlertTypeItem(const QString &name, quint8 sound_type, const QString &custom_sound_name,
                                                const AlertDefineInfo &define, bool is_e911)
{
    auto *row = new TLMessageAlertInfoSendItem(this);
    connect(row->radio, &QRadioButton::clicked, this, &TLMessageAlertInfoSend::onChecked);
    // The title is shown as HTML, so the name is escaped here, while alert_type keeps the plain
    // name for comparisons and for the request.
    row->title_text = name.toHtmlEscaped() + (is_e911 ? kE911Mark : QString());
    row->alert_type = name;
    row->sound_type = sound_type;
    row->custom_sound_name = custom_sound_name;
    row->define = define;
    // Has to come after the fields above, since the row builds its title and sound line from them.
    row->ShowTexts(m_textWidth);
    m_typeList->addWidget(row);
    m_rows.insert(name.toLower(), row);
}

// Keeps the choice exclusive by hand: each radio button sits in its own row widget, and Qt's
// automatic exclusivity only works among buttons with the same parent. For the same reason a
// second click can switch a button off, which the first branch undoes. setChecked does not emit
// clicked, so this slot is not entered again.
void TLMessageAlertInfoSend::onChecked(bool checked)
{
    auto *radio = qobject_cast<QRadioButton *>(sender());
    if (!checked) {
        // A click on the chosen type keeps it chosen.
        if (radio)
            radio->setChecked(true);
        return;
    }
    for (TLMessageAlertInfoSendItem *row : qAsConst(m_rows)) {
        if (row->radio == radio)
            m_next->SetEnabled(true);
        else
            row->radio->setChecked(false);
    }
}

void TLMessageAlertInfoSend::onClearAlertItemSatus()
{
    TL_LOG_INFO << "clear the chosen alert type";
    // The loop may stop at the first hit because onChecked leaves at most one row chosen.
    for (TLMessageAlertInfoSendItem *row : qAsConst(m_rows)) {
        if (row->radio->isChecked()) {
            row->radio->setChecked(false);
            break;
        }
    }
    m_next->SetEnabled(false);
    TL_LOG_INFO << "cleared";
}

void TLMessageAlertInfoSend::onSendAlert()
{
    TLMessageAlertInfoSendItem *chosen = nullptr;
    for (TLMessageAlertInfoSendItem *row : qAsConst(m_rows))
        if (row->radio->isChecked())
            chosen = row;
    // This is a public slot, so it can run without a choice even though Next is disabled then.
    if (!chosen)
        return;
    const AlertDefineInfo &define = chosen->define;
    // Starts from a fresh record, so the information, location name, drill flag and scope of an
    // earlier send do not carry over.
    BllV50AlertSendStruct request;
    request.group_id = qint64(m_groupState.group_id);
    request.group_name = m_groupState.group_name;
    request.alert_type = chosen->alert_type;
    request.alert_receiver_type = define.alert_receiver_type;
    request.is_share_building_location_on = define.is_share_building_location_on;
    request.building_name = define.building_name;
    request.street_number = define.street_number;
    request.street_name = define.street_name;
    request.latitude = define.latitude;
    request.longitude = define.longitude;
    request.radius = define.radius;
    request.is_send_alert_to_email_enable = define.is_send_alert_to_email_enable;
    request.send_alert_to_email_type = define.send_alert_to_email_type;
    request.is_send_alert_to_sms_enable = define.is_send_alert_to_sms_enable;
    request.send_alert_to_sms_type = define.send_alert_to_sms_type;
    // Stored before a window opens, because the wizard and box handlers work on m_request and not
    // on the local copy.
    m_request = request;

    // Any one of the three conditions leads to the wizard. With SMS and e-mail both 0 and
    // broadcast_alert_switch 0, the code goes straight on to the send box.
    if (define.is_send_alert_to_sms_enable != 0 || define.is_send_alert_to_email_enable != 0 ||
        m_groupState.broadcast_alert_switch == 1) {
        m_wizard = new TLAlertSendUI(this);
        connect(m_wizard, &TLAlertSendUI::SigSendAlertType, this, &TLMessageAlertInfoSend::onSendAlertType);
        connect(m_wizard, &TLAlertSendUI::SigSendNextAlertType, this, &TLMessageAlertInfoSend::onSendNextAlertType);
        m_wizard->SetGroupStateInfo(m_groupState);
        m_wizard->ShowAlertSend(m_request);
        m_wizard->showNormal();
        return;
    }

    const QString message = AlertConfirmationText::ThisGroup(request.alert_type, request.alert_receiver_type != 0);
    // 0 stands for a type that does not reach E911. Otherwise it is 1 when the group is set up for
    // E911 and 3 when it is not.
    int e911 = 0;
    BllFastAlertListStructOut fast;
    BLLController::GetInstance()->BllGetFastAlertList(&fast);
    for (const FastAlertListStructOut &entry : qAsConst(fast.alert_list)) {
        if (SameType(entry.alert_type, request.alert_type) && entry.is_e911 != 0) {
            MessageGroupStateInfoStruct current;
            // Asks for the group's present state, because is_group_e911 in m_groupState is only as
            // recent as the last time that state was set.
            BLLController::GetInstance()->BllGetNoticeGroupStateInfo(m_groupState.group_id, &current);
            e911 = current.is_group_e911 != 0 ? 1 : 3;
            break;
        }
    }
    openBox(message, e911);
}

// Expects m_request to be filled in, since the location flag is read from it. The request goes no
// further until the box reports its OK to onBoxChooseOk.
void TLMessageAlertInfoSend::openBox(const QString &message, int e911_state)
{
    m_box = new TLMessageAlertSendBox(tr("Send Alert"), message, this, TLMessageAlertSendBox::SendMode,
                                      m_request.is_share_building_location_on != 0, e911_state);
    connect(m_box, &TLMessageAlertSendBox::SigChooseOk, this, &TLMessageAlertInfoSend::onBoxChooseOk);
}

// Works without an open wizard as well, because the QPointer is null then. Resetting it makes
// OpenWizard return null at once, although the object itself lives until the event loop deletes
// it.
void TLMessageAlertInfoSend::closeWizard()
{
    if (m_wizard) {
        m_wizard->close();
        m_wizard->deleteLater();
    }
    m_wizard = nullptr;
}

// The wizard has completed the request here, so it is emitted without passing through the send
// box. The record comes by value and does not depend on the wizard that is being closed.
void TLMessageAlertInfoSend::onSendAlertType(BllV50AlertSendStruct tag)
{
    m_request = tag;
    closeWizard();
    emit SigSendAlertType(m_request);
}

// The wizard's other exit: the record may now name further groups in alert_scope, so the E911
// state has to be worked out across them before the box opens.
void TLMessageAlertInfoSend::onSendNextAlertType(BllV50AlertSendStruct tag)
{
    m_request = tag;
    closeWizard();
    int e911 = 0;
    BllFastAlertListStructOut fast;
    BLLController::GetInstance()->BllGetFastAlertList(&fast);
    for (const FastAlertListStructOut &entry : qAsConst(fast.alert_list)) {
        if (!SameType(entry.alert_type, m_request.alert_type) || entry.is_e911 == 0)
            continue;
        MessageGroupStateInfoStruct current;
        BLLController::GetInstance()->BllGetNoticeGroupStateInfo(m_groupState.group_id, &current);
        // Without further groups only the sending group counts, which gives the same 1 or 3 as in
        // onSendAlert.
        if (m_request.alert_scope.isEmpty()) {
            e911 = current.is_group_e911 != 0 ? 1 : 3;
            continue;
        }
        // Both flags start from the sending group, so it is counted along with the groups in the
        // scope.
        bool all = current.is_group_e911 != 0;
        bool some = all;
        for (const AlertScopeInfo &group : qAsConst(m_request.alert_scope)) {
            all = all && group.is_group_e911 != 0;
            some = some || group.is_group_e911 != 0;
        }
        // All groups set up gives 1, none gives 3, a mixture gives 5. If the sending group is set
        // up and one of two scope groups is not, all ends false and some true, so the result is 5.
        e911 = all ? 1 : some ? 5 : 3;
    }
    const QString message =
        m_request.alert_scope.isEmpty()
            ? AlertConfirmationText::ThisGroup(m_request.alert_type, m_request.alert_receiver_type != 0)
            : AlertConfirmationText::AllSelectedGroups(m_request.alert_type);
    openBox(message, e911);
}

// Adds what was entered in the box to the stored request; the other fields stay as onSendAlert or
// the wizard left them. The box is closed before the signal goes out, and the null check covers a
// box that is already gone.
void TLMessageAlertInfoSend::onBoxChooseOk(AlertSendBoxStruct tag)
{
    m_request.alert_information = tag.alert_information;
    m_request.location_name = tag.location_name;
    m_request.drill = tag.drill ? 1 : 0;
    if (m_box)
        m_box->close();
    emit SigSendAlertType(m_request);
}

void TLMessageAlertInfoSend::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    // Unscaled width for the texts of rows added later; existing rows adapt in their own
    // resizeEvent. The remaining tenth leaves room for the radio button. A 600 px wide page at
    // scale 1.5 gives 400, then 360.
    m_textWidth = int(event->size().width() / dpi_scale_) * 9 / 10;
}
