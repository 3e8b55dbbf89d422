#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class QPushButton;
class TLLabel;

// One task template of the New page (or the "Blank Template" row, id -1):
// its name and sub-task count, opened by a click, with Edit and Delete.
class TLCollaborationNewFrameItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLCollaborationNewFrameItem(QWidget *parent);
    ~TLCollaborationNewFrameItem() override;

    void SetTemplate(qint64 template_id, const QString &name, int subtask_count);
    // The blank row: a name only, no count, no Edit or Delete.
    void SetBlank(const QString &name);
    void SetNameWidth(int width, const QString &name);

    qint64 TemplateId() const { return m_templateId; }
    QString Name() const { return m_name; }

    TLLabel *name_label;
    TLLabel *count_label;
    QPushButton *arrow_button;
    QPushButton *edit_button;
    QPushButton *delete_button;

signals:
    void SigViewClicked();
    void SigEditClicked();
    void SigDeleteClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    qint64 m_templateId = 0;
    QString m_name;
};
