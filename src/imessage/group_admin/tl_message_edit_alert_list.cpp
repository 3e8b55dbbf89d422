/*
 * Keeps the alert switch and the list of alert types on the settings page. alertTypeItems maps
 * each lower-cased name to its row and is what the add, edit and delete slots work on, while the
 * m_rows layout holds the same rows in display order. SetAlertTypeDefines loads the stored types.
 * The Add button and a row's Edit button each open a TLEditAlertType, whose submit signal comes
 * back to onAddAlertTypeDefine or onEditAlertTypeDefine.
 */
#include "tl_message_edit_alert_list.h"

#include "decoders/tl_group_state_decoders.h"
#include "tl_alert_type_define_item.h"
#include "tl_edit_alert_type.h"
#include "tl_group_form_widgets.h"
#include "tl_message_boxes.h"
#include "tl_pinyin.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Without a VIP a group has at most this many alert types.
constexpr int kTypesWithoutVip = 2;

QString ExplanationText(bool on)
{
    return on ? TLMessageEditAlertList::tr("Audible siren to warn others.")
              : TLMessageEditAlertList::tr("Switch on to activate audible siren to warn others.");
}

QString ListExplanationText(bool oneWay)
{
    return oneWay ? TLMessageEditAlertList::tr("In one-way message groups, only managers can be set as alert senders, "
                                               "and only managers can release Alerts.")
                  : TLMessageEditAlertList::tr(
                        "Both managers and members can be set as alert senders, but only managers can release Alerts.");
}

} // namespace

TLMessageEditAlertList::TLMessageEditAlertList(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_title(MakeFormTitle(tr("Alert"), this))
    , m_switch(MakeThemedSwitch(this))
    , m_typesBlock(new QWidget(this))
{
    // Registers the type by name with Qt's meta-type system, which queued signals need to carry it
    // as an argument.
    qRegisterMetaType<AlertTypeDefineInfo>("AlertTypeDefineInfo");
    // The page starts disabled and off, with texts to match, until SetAlertEnabled(true) is
    // called.
    m_title->setEnabled(false);
    m_switch->setEnabled(false);
    m_explanation = MakeExplainLabel(ExplanationText(false), this);
    m_explanation->setEnabled(false);
    m_listExplanation = MakeExplainLabel(ListExplanationText(false), m_typesBlock);
    m_listExplanation->setWordWrap(true);
    m_listExplanation->setFixedWidth(ScaleTruncated(470, GetDpiScale()));

    const TypeListParts list = BuildTypeListBlock(m_typesBlock, tr("Alert Type List"), tr("Add Alert Type"),
                                                  m_listExplanation);
    m_add = list.add;
    m_rows = list.rows;
    LayOutTypeListPage(this, m_title, m_switch, m_explanation, m_typesBlock);

    // stateChanged follows changes made by the user and by code, so the page always keeps up.
    // clicked comes from the user alone, and that is what the page passes on as its own signal.
    connect(m_switch, &QCheckBox::stateChanged, this, &TLMessageEditAlertList::onAlertChecked);
    connect(m_switch, &QCheckBox::clicked, this, &TLMessageEditAlertList::OnAlertCheckBoxClicked);
    connect(m_add, &QPushButton::clicked, this, &TLMessageEditAlertList::onAddAlert);
}

TLMessageEditAlertList::~TLMessageEditAlertList() = default;

void TLMessageEditAlertList::SetAlertTypeDefines(const QList<AlertDefineInfo> &defines)
{
    // Only the previous load's rows go; rows the user added stay.
    for (auto it = loadedAlertTypeDefines.cbegin(); it != loadedAlertTypeDefines.cend(); ++it)
        RemoveRow(it.key());
    // The old rows have to go before the new ones are added: onAddAlertTypeDefine skips a name
    // that still has a row, which would leave the old values on show.
    loadedAlertTypeDefines.clear();
    for (const AlertDefineInfo &define : defines) {
        AlertTypeDefineInfo info;
        info.alert_name = define.name;
        info.sender_type = quint8(define.sender_permissions & 0xff);
        // The sound type arrives as text; text that is not a number gives 0. Like the sender type,
        // it is cut to its low byte.
        info.sound_type = quint8(define.sound_type.toInt() & 0xff);
        info.customize_name = define.custom_sound_name;
        // Stored under the same key as the row, so that the next load can find the row and remove
        // it.
        loadedAlertTypeDefines.insert(define.name.toLower(), info);
        onAddAlertTypeDefine(info.alert_name, info.sender_type, info.sound_type, info.customize_name);
    }
}

void TLMessageEditAlertList::onAddAlertTypeDefine(QString alert_name, uchar sender_type, uchar sound_type,
                                                  QString customize_name)
{
    // Names that differ only in case share a key: once "Fire" has a row, adding "fire" does
    // nothing.
    const QString key = alert_name.toLower();
    if (alertTypeItems.contains(key))
        return;
    auto *row = new TLAlertTypeDefineItem(this);
    connect(row, &TLAlertTypeDefineItem::OnDeleteButtonClicked, this,
            &TLMessageEditAlertList::onAlertTypeDefineItemDelete);
    connect(row, &TLAlertTypeDefineItem::OnEditButtonClicked, this, &TLMessageEditAlertList::onAlertTypeDefineItemEdit);
    row->SetAlertName(alert_name);
    row->SetSenderType(sender_type);
    row->SetSoundType(sound_type);
    if (!customize_name.isEmpty())
        row->SetCustomSoundName(customize_name);
    m_rows->addWidget(row);
    row->show();
    // The row must be in the map before SortRows, which lays out what it finds there.
    alertTypeItems.insert(key, row);
    SortRows();
}

// Takes the rows out of the layout and puts them back in order of their pinyin. removeWidget just
// detaches a widget, so the rows live on. Names with equal pinyin keep the map's order, by key.
void TLMessageEditAlertList::SortRows()
{
    QList<QPair<QString, TLAlertTypeDefineItem *>> rows;
    for (auto it = alertTypeItems.cbegin(); it != alertTypeItems.cend(); ++it) {
        m_rows->removeWidget(it.value());
        rows.append({ToPinyin(it.key()), it.value()});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &row : qAsConst(rows))
        m_rows->addWidget(row.second);
}

void TLMessageEditAlertList::RemoveRow(const QString &key)
{
    // take() gives null for an unknown key, so removing a type that has no row is harmless.
    TLAlertTypeDefineItem *row = alertTypeItems.take(key);
    if (!row)
        return;
    m_rows->removeWidget(row);
    row->hide();
    // Deletion is deferred because this can run inside the row's own OnDeleteButtonClicked signal;
    // hiding the row first makes it vanish at once.
    row->deleteLater();
}

QStringList TLMessageEditAlertList::RowNames() const
{
    QStringList names;
    // Reads the layout rather than the map, since the map is ordered by key and not by pinyin.
    // Items that are not alert rows are skipped.
    for (int index = 0; index < m_rows->count(); ++index)
        if (auto *row = qobject_cast<TLAlertTypeDefineItem *>(m_rows->itemAt(index)->widget()))
            names << row->GetAlertName();
    return names;
}

void TLMessageEditAlertList::onAddAlert()
{
    // The limit counts the rows on the page, unsaved ones included: with two of them, a third is
    // refused unless this is a VIP group.
    if (!m_vipGroup && alertTypeItems.size() >= kTypesWithoutVip) {
        ShowMessageBox(tr("Notification"), tr("The maximum number of alert types has been reached. Please contact "
                                              "Tolvaren if more alert types are required."));
        return;
    }
    auto *editor = new TLEditAlertType(this, m_oneWay);
    editor->SetupSoundList(m_vip, m_vipId);
    editor->SetNamePickerHidden(!m_vipGroup);
    editor->SelectSoundType(1);
    // These are the map's keys, so the editor receives the names in lower case.
    editor->SetExistingNames(alertTypeItems.keys());
    connect(editor, &TLEditAlertType::OnNewAlertTypeSubmit, this, &TLMessageEditAlertList::onAddAlertTypeDefine);
}

void TLMessageEditAlertList::onAlertTypeDefineItemEdit(QString alert_name, uchar sender_type, uchar sound_type,
                                                       QString customize_name)
{
    auto *editor = new TLEditAlertType(this, m_oneWay);
    editor->SetupSoundList(m_vip, m_vipId);
    editor->SetTitle(tr("Edit Alert Type"));
    editor->SetAlertName(alert_name);
    // The name is the key by which onEditAlertTypeDefine finds the row again, so it must not
    // change while editing.
    editor->SetNameReadOnly(true);
    editor->SetSubmitText(tr("Save"));
    editor->SetSenderType(sender_type);
    // A custom sound takes precedence; the numbered type is selected when there is none.
    if (!customize_name.isEmpty())
        editor->SetCustomSound(customize_name);
    else
        editor->SelectSoundType(sound_type);
    connect(editor, &TLEditAlertType::OnNewAlertTypeSubmit, this, &TLMessageEditAlertList::onEditAlertTypeDefine);
}

void TLMessageEditAlertList::onEditAlertTypeDefine(QString alert_name, uchar sender_type, uchar sound_type,
                                                   QString customize_name)
{
    TLAlertTypeDefineItem *row = alertTypeItems.value(alert_name.toLower());
    // The row may have been removed by the time the editor submits; the change is then dropped.
    if (!row)
        return;
    row->SetAlertName(alert_name);
    row->SetSenderType(sender_type);
    if (!customize_name.isEmpty()) {
        // A row has either a custom sound or a numbered one. Setting one resets the other, to type
        // 0 or to an empty name.
        row->SetSoundType(0);
        row->SetCustomSoundName(customize_name);
    } else {
        row->SetCustomSoundName(QString());
        row->SetSoundType(sound_type);
    }
}

void TLMessageEditAlertList::onAlertTypeDefineItemDelete(QString alert_name)
{
    RemoveRow(alert_name.toLower());
}

void TLMessageEditAlertList::onAlertChecked(int state)
{
    m_typesBlock->setVisible(state != 0);
    m_explanation->setText(ExplanationText(state != 0));
}

void TLMessageEditAlertList::SetAlertChecked(bool checked)
{
    // Updates the page through stateChanged if the value differs, but does not emit
    // OnAlertCheckBoxClicked.
    m_switch->setChecked(checked);
}

void TLMessageEditAlertList::SetAlertEnabled(bool enabled)
{
    m_title->setEnabled(enabled);
    m_switch->setEnabled(enabled);
    m_explanation->setEnabled(enabled);
    // Enabling the page again does not switch alerts back on; that takes a SetAlertChecked call or
    // a click.
    if (!enabled)
        m_switch->setChecked(false);
}

void TLMessageEditAlertList::SetOneWayMessage(bool oneWay)
{
    // Read when a type editor is opened, so one that is already open keeps the earlier setting.
    m_oneWay = oneWay;
    m_listExplanation->setText(ListExplanationText(oneWay));
}

void TLMessageEditAlertList::SetVipGroup(bool vipGroup)
{
    // Affects the next onAddAlert, through the limit and the name picker; existing rows are left
    // alone.
    m_vipGroup = vipGroup;
}

void TLMessageEditAlertList::SetVipInfo(bool vip, const QString &vipId)
{
    m_vip = vip;
    m_vipId = vipId;
}

bool TLMessageEditAlertList::IsAlertChecked() const
{
    return m_switch->isChecked();
}
