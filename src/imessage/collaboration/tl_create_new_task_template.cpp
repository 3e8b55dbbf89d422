#include "tl_create_new_task_template.h"

#include "tl_label.h"

#include <QLabel>

TLCreateNewTaskTemplate::TLCreateNewTaskTemplate(QWidget *parent)
    : TLTaskPlaceholderPage(QString(), tr("Task Template List"), parent)
{
    connect(BackLabel(), &TLLabel::clicked, this, &TLCreateNewTaskTemplate::SigBackTaskTemplateList);
}

TLCreateNewTaskTemplate::~TLCreateNewTaskTemplate() = default;

QString TLCreateNewTaskTemplate::Title() const
{
    switch (m_type) {
    case 0:
        return tr("Create New Template");
    case 1:
        return tr("Edit Template");
    default:
        return tr("Start Task");
    }
}

void TLCreateNewTaskTemplate::initTaskTemplate(qulonglong task_tpl_id, int type, qint64 group_id)
{
    m_templateId = task_tpl_id;
    m_type = type;
    m_groupId = group_id;
    SetName(Title());
}
