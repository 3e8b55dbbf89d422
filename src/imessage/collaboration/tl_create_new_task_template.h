#pragma once

#include "tl_task_placeholder_page.h"

// Where a task template is created or edited and a task started; kind 0
// create, 1 edit, 2 start a blank task, 3 start from the template.
class TLCreateNewTaskTemplate : public TLTaskPlaceholderPage
{
    Q_OBJECT

public:
    explicit TLCreateNewTaskTemplate(QWidget *parent);
    ~TLCreateNewTaskTemplate() override;

    void initTaskTemplate(qulonglong task_tpl_id, int type, qint64 group_id);

    qulonglong TemplateId() const { return m_templateId; }
    int Type() const { return m_type; }
    QString Title() const;

signals:
    void SigBackTaskTemplateList();
    void SigTaskTemplateStartSuccess(qulonglong taskm_id);

private:
    qulonglong m_templateId = 0;
    int m_type = 0;
    qint64 m_groupId = 0;
};
