/*
 * Shows a group's alert types under a switch. SetAlertTypeDefines turns the decoded records into
 * settings entries, keeps them as the loaded set and passes them on to SetAlertTypeItems, which
 * replaces the shown set and redraws the name rows.
 */
#include "tl_message_edit_alert_list.h"

#include "decoders/tl_group_state_decoders.h"
#include "tl_group_form_widgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

TLMessageEditAlertList::TLMessageEditAlertList(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_title(MakeFormTitle(tr("Alert"), this))
    , m_switch(MakeThemedSwitch(this))
    , m_typesBlock(new QWidget(this))
    , m_typesLayout(new QVBoxLayout(m_typesBlock))
{
    qRegisterMetaType<AlertTypeDefineInfo>("AlertTypeDefineInfo");
    LayOutTypePage(this, m_title, m_switch, m_typesBlock);
    // Signal to signal: a click is passed on as it is, while setChecked from code does not emit
    // clicked, so the setters below never raise OnAlertCheckBoxClicked.
    connect(m_switch, &QCheckBox::clicked, this, &TLMessageEditAlertList::OnAlertCheckBoxClicked);
}

TLMessageEditAlertList::~TLMessageEditAlertList() = default;

void TLMessageEditAlertList::SetAlertTypeDefines(const QList<AlertDefineInfo> &defines)
{
    loadedAlertTypeDefines.clear();
    for (const AlertDefineInfo &define : defines) {
        AlertTypeDefineInfo info;
        info.alert_name = define.name;
        info.sender_type = define.sender_permissions;
        info.sound_type = quint8(define.sound_type.toUInt());
        info.customize_name = define.custom_sound_name;
        // Names differing only in letter case share one key and the later define wins: "Fire" then
        // "FIRE" leaves one entry, shown as "FIRE".
        loadedAlertTypeDefines.insert(define.name.toLower(), info);
    }
    SetAlertTypeItems(loadedAlertTypeDefines);
}

void TLMessageEditAlertList::SetAlertTypeItems(const QMap<QString, AlertTypeDefineInfo> &items)
{
    // loadedAlertTypeDefines is not touched here, so edited types can be shown beside the loaded
    // ones.
    alertTypeItems = items;
    ShowTypes();
}

void TLMessageEditAlertList::ShowTypes()
{
    QStringList names;
    // QMap iterates by key, so the rows come sorted by lower-cased name and not in the order the
    // defines arrived.
    for (const AlertTypeDefineInfo &info : qAsConst(alertTypeItems))
        names << info.alert_name;
    ShowNameRows(m_typesLayout, names);
}

void TLMessageEditAlertList::SetAlertChecked(bool checked)
{
    m_switch->setChecked(checked);
}

void TLMessageEditAlertList::SetAlertEnabled(bool enabled)
{
    m_title->setEnabled(enabled);
    m_switch->setEnabled(enabled);
    if (!enabled)
        m_switch->setChecked(false);
}

void TLMessageEditAlertList::SetOneWayMessage(bool oneWay)
{
    m_oneWay = oneWay;
}

void TLMessageEditAlertList::SetVipGroup(bool vipGroup)
{
    m_vipGroup = vipGroup;
}

void TLMessageEditAlertList::SetVipInfo(bool vip, const QString &vipId)
{
    // With vip false the id given is dropped, so an earlier one does not linger.
    m_vipId = vip ? vipId : QString();
}

bool TLMessageEditAlertList::IsAlertChecked() const
{
    return m_switch->isChecked();
}
