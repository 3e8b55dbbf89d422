#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QHash>
#include <QList>
#include <QWidget>

class BasicButton;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class TLCollaborationNewFrameItem;
class TLDataLoading;

// "New Task": the group's task templates by name under "Blank Template",
// to start a task from, edit or delete, and "New Template".
class TLCollaborationNewFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLCollaborationNewFrame(QWidget *parent);
    ~TLCollaborationNewFrame() override;

    void LoadTaskTemplates(qint64 group_id);

    TLCollaborationNewFrameItem *BlankRow() const { return m_blankRow; }
    // The template rows in their order, the blank row not among them.
    QList<TLCollaborationNewFrameItem *> TemplateRows() const;
    BasicButton *NewTemplateButton() const { return m_newTemplateButton; }
    QLabel *BackLabel() const { return m_backLabel; }
    QScrollArea *ScrollArea() const { return m_scrollArea; }
    TLDataLoading *LoadingPanel() const { return m_loading; }

signals:
    void SigBackOngoingList();
    // kind 0 create a template, 1 edit it, 2 start a blank task, 3 start from it
    void SigCreateNewTaskTemplete(qulonglong task_tpl_id, int type);

public slots:
    void onReplyRes(QByteArray data, int seq_id);
    void onBackOngoingList();
    void onCreateNewTaskTemplete();
    void onViewClicked();
    void onEditClicked();
    void onDeleteClicked();
    void onRetryLoading();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void RequestTaskTemplates();
    void AddTaskTemplateItem(qint64 template_id, const QString &name, int subtask_count);
    void SortTaskTemplateItems();
    void RemoveRow(TLCollaborationNewFrameItem *row);

    qint64 m_groupId = 0;
    QHash<qint64, TLCollaborationNewFrameItem *> m_rows;
    QList<int> m_templateIds;
    QList<int> m_removeIds;
    TLCollaborationNewFrameItem *m_blankRow;
    QVBoxLayout *m_templateLayout;
    BasicButton *m_newTemplateButton;
    QLabel *m_backLabel;
    QScrollArea *m_scrollArea;
    TLDataLoading *m_loading;
};
