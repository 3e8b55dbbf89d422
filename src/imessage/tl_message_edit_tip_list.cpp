/*
 * Shows a group's report types under a switch. SetTipDefines copies the decoded records into
 * settings entries and keeps them as the loaded set, then SetTipDefineItems makes them the shown
 * set and rebuilds the name rows.
 */
#include "tl_message_edit_tip_list.h"

#include "decoders/tl_group_state_decoders.h"
#include "tl_group_form_widgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

TLMessageEditTipList::TLMessageEditTipList(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_title(MakeFormTitle(tr("Report"), this))
    , m_switch(MakeThemedSwitch(this))
    , m_typesBlock(new QWidget(this))
    , m_typesLayout(new QVBoxLayout(m_typesBlock))
{
    qRegisterMetaType<EditTipDefineInfo>("EditTipDefineInfo");
    LayOutTypePage(this, m_title, m_switch, m_typesBlock);
    // Only clicked is forwarded, which setChecked does not emit, so SetReportChecked can load a
    // state without raising OnReportCheckBoxClicked.
    connect(m_switch, &QCheckBox::clicked, this, &TLMessageEditTipList::OnReportCheckBoxClicked);
}

TLMessageEditTipList::~TLMessageEditTipList() = default;

void TLMessageEditTipList::SetTipDefines(const QList<TipDefineInfo> &defines)
{
    loadedTipDefines.clear();
    for (const TipDefineInfo &define : defines) {
        EditTipDefineInfo info;
        info.type = define.type;
        info.file_name = define.file_name;
        info.file_url = define.file_url;
        info.recver_arr = define.recver_arr;
        info.delete_property = define.delete_property;
        info.priority = define.priority;
        info.define_type = define.define_type;
        // The key is lower-cased while info.type keeps its spelling for display; of two types
        // equal but for case, the later one stays.
        loadedTipDefines.insert(define.type.toLower(), info);
    }
    SetTipDefineItems(loadedTipDefines);
}

void TLMessageEditTipList::SetTipDefineItems(const QMap<QString, EditTipDefineInfo> &items)
{
    tipDefineItems = items;
    QStringList names;
    // Rows follow the map's key order, that is, sorted by lower-cased type.
    for (const EditTipDefineInfo &info : qAsConst(tipDefineItems))
        names << info.type;
    ShowNameRows(m_typesLayout, names);
}

// Disabling leaves the check mark as it is; a caller that wants it off must also call
// SetReportChecked(false).
void TLMessageEditTipList::SetReportEnabled(bool enabled)
{
    m_title->setEnabled(enabled);
    m_switch->setEnabled(enabled);
}

void TLMessageEditTipList::SetReportChecked(bool checked)
{
    m_switch->setChecked(checked);
}

bool TLMessageEditTipList::IsReportChecked() const
{
    return m_switch->isChecked();
}
