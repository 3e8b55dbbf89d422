/*
 * Holds a group's report types as row widgets, with tipDefineItems as the index and the m_rows
 * layout as the visible order; adding or removing a row has to touch both. SetTipDefines replaces
 * the rows and takes a snapshot in loadedTipDefines, which later adding, editing and deleting
 * leave alone, so the difference from the loaded state stays readable. Adding and editing open a
 * TLMessageEditTip, whose NewReportFormSubmited signal comes back to one slot for new types and to
 * another for existing ones.
 */
#include "tl_message_edit_tip_list.h"

#include "decoders/tl_group_state_decoders.h"
#include "tl_edit_tip_define.h"
#include "tl_group_form_widgets.h"
#include "tl_message_edit_tip.h"
#include "tl_pinyin.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString ExplanationText(bool on)
{
    return on ? TLMessageEditTipList::tr("Report bully, audits, incidents and tips.")
              : TLMessageEditTipList::tr("Switch on to activate tip and bully reports.");
}

} // namespace

TLMessageEditTipList::TLMessageEditTipList(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_title(MakeFormTitle(tr("Report"), this))
    , m_switch(MakeThemedSwitch(this))
    , m_typesBlock(new QWidget(this))
{
    // Needed for the struct to pass through queued connections, where Qt has to copy the signal's
    // argument by its registered type.
    qRegisterMetaType<EditTipDefineInfo>("EditTipDefineInfo");
    m_explanation = MakeExplainLabel(ExplanationText(false), this);
    m_explanation->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128)"));

    const TypeListParts list = BuildTypeListBlock(m_typesBlock, tr("Report Type List"), tr("Add Report Type"), nullptr);
    m_add = list.add;
    m_rows = list.rows;
    LayOutTypeListPage(this, m_title, m_switch, m_explanation, m_typesBlock);

    // stateChanged also fires when code sets the switch, so block and text follow SetReportChecked
    // too, while clicked reports a user's click alone.
    connect(m_switch, &QCheckBox::stateChanged, this, &TLMessageEditTipList::onReportCheckBoxStateChanged);
    connect(m_switch, &QCheckBox::clicked, this, &TLMessageEditTipList::OnReportCheckBoxClicked);
    connect(m_add, &QPushButton::clicked, this, &TLMessageEditTipList::addNewReportType);
}

TLMessageEditTipList::~TLMessageEditTipList() = default;

void TLMessageEditTipList::onReportCheckBoxStateChanged(int state)
{
    m_typesBlock->setVisible(state != 0);
    m_explanation->setText(ExplanationText(state != 0));
}

TLEditTipDefine *TLMessageEditTipList::AddRow(const EditTipDefineInfo &define)
{
    auto *row = new TLEditTipDefine(this);
    connect(row, &TLEditTipDefine::sigDelete, this, &TLMessageEditTipList::onReportTypeDelete);
    connect(row, &TLEditTipDefine::sigEdit, this, &TLMessageEditTipList::onReportTypeEdit);
    row->SetTypeName(define.type);
    row->SetDefine(define);
    m_rows->addWidget(row);
    tipDefineItems.insert(define.type.toLower(), row);
    SortReportTypeRows();
    return row;
}

void TLMessageEditTipList::SetTipDefines(const QList<TipDefineInfo> &defines)
{
    for (TLEditTipDefine *row : qAsConst(tipDefineItems)) {
        m_rows->removeWidget(row);
        // deleteLater waits for the event loop, so the row is hidden now to keep it from lingering
        // on screen beside its successors.
        row->hide();
        row->deleteLater();
    }
    tipDefineItems.clear();
    loadedTipDefines.clear();
    for (const TipDefineInfo &define : defines) {
        // Hidden types are kept by the service but not offered here.
        if (define.show_flag != 0)
            continue;
        EditTipDefineInfo info;
        info.type = define.type;
        info.file_name = define.file_name;
        info.file_url = define.file_url;
        info.recver_arr = define.recver_arr;
        info.delete_property = define.delete_property;
        info.priority = define.priority;
        info.define_type = define.define_type;
        AddRow(info);
        loadedTipDefines.insert(info.type.toLower(), info);
    }
}

void TLMessageEditTipList::SortReportTypeRows()
{
    QList<QPair<QString, TLEditTipDefine *>> rows;
    for (auto it = tipDefineItems.cbegin(); it != tipDefineItems.cend(); ++it) {
        m_rows->removeWidget(it.value());
        rows.append({ToPinyin(it.key()), it.value()});
    }
    // Names with equal pinyin keep the order of the map, that is, of their lower-cased names.
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &row : qAsConst(rows))
        m_rows->addWidget(row.second);
}

// Reads the layout and not the map, whose order is that of the keys; items that hold no row widget
// are passed over.
QStringList TLMessageEditTipList::RowNames() const
{
    QStringList names;
    for (int index = 0; index < m_rows->count(); ++index)
        if (auto *row = qobject_cast<TLEditTipDefine *>(m_rows->itemAt(index)->widget()))
            names << row->Define().type;
    return names;
}

QString TLMessageEditTipList::EditorVipId() const
{
    return vipId.isEmpty() ? QStringLiteral("0") : vipId;
}

void TLMessageEditTipList::addNewReportType()
{
    auto *editor = new TLMessageEditTip(this);
    editor->SetDefineType(0);
    editor->SetReceiverCandidates(receiverCandidates);
    editor->vipId = EditorVipId();
    editor->LoadTemplates(editor->vipId);
    editor->SetExistingNames(tipDefineItems.keys());
    editor->groupId = groupId;
    connect(editor, &TLMessageEditTip::NewReportFormSubmited, this, &TLMessageEditTipList::onReportFormSubmited);
}

void TLMessageEditTipList::onReportFormSubmited(EditTipDefineInfo tmp)
{
    // The editor got its list of names when it opened, so the map is asked again. With "fire"
    // present, "Fire" is dropped here; AddRow would overwrite the map's pointer and leave the old
    // row in the layout with nothing to find it by.
    if (tipDefineItems.contains(tmp.type.toLower()))
        return;
    AddRow(tmp);
}

// Name and define type are locked in the editor: the name is the key by which onReportFormEdited
// finds the row.
void TLMessageEditTipList::onReportTypeEdit(EditTipDefineInfo tmp)
{
    auto *editor = new TLMessageEditTip(this);
    editor->SetTitle(tr("Edit Report Type"));
    editor->SetSubmitText(tr("Save"));
    editor->SetDefineTypeLocked(true);
    editor->SetNameReadOnly();
    editor->vipId = EditorVipId();
    editor->LoadTemplates(editor->vipId);
    editor->SetReceiverCandidates(receiverCandidates);
    editor->SetDefineType(tmp.define_type);
    editor->SetTypeName(tmp.type);
    editor->SetReceivers(tmp.recver_arr);
    editor->SelectTemplate(tmp.file_name);
    editor->SetDeleteClosed(tmp.delete_property);
    editor->SetPriority(tmp.priority);
    // A definition whose template is gone is not saved without one.
    editor->UpdateSubmitState();
    connect(editor, &TLMessageEditTip::NewReportFormSubmited, this, &TLMessageEditTipList::onReportFormEdited);
}

// No new sort is needed, as the key stays the same. A row deleted while its editor was open gives
// null here, and the edit is dropped.
void TLMessageEditTipList::onReportFormEdited(EditTipDefineInfo tmp)
{
    TLEditTipDefine *row = tipDefineItems.value(tmp.type.toLower());
    if (!row)
        return;
    row->SetTypeName(tmp.type);
    row->SetDefine(tmp);
}

void TLMessageEditTipList::onReportTypeDelete(QString type_name)
{
    // take gives null for a name without a row. The entry in loadedTipDefines stays, which lets a
    // later comparison see the deletion.
    TLEditTipDefine *row = tipDefineItems.take(type_name.toLower());
    if (!row)
        return;
    m_rows->removeWidget(row);
    row->hide();
    row->deleteLater();
}

// Disabling also switches reports off, which hides the type block through stateChanged; enabling
// again does not switch them back on.
void TLMessageEditTipList::SetReportEnabled(bool enabled)
{
    m_title->setEnabled(enabled);
    m_switch->setEnabled(enabled);
    if (!enabled)
        m_switch->setChecked(false);
}

void TLMessageEditTipList::SetReportChecked(bool checked)
{
    m_switch->setChecked(checked);
}

bool TLMessageEditTipList::IsReportChecked() const
{
    return m_switch->isChecked();
}
