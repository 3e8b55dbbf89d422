/*
 * Lists a group's task templates and turns clicks on them into signals for the owner, which does
 * the actual navigation. LoadTaskTemplates sends a request and keeps its number; onReplyRes
 * recognises the answer by that number, builds one row per template and sorts them by name.
 * Deleting works the same way, with its own list of numbers, and the row goes only when the reply
 * arrives. Each template row is tracked twice, in m_rows by template id and in m_templateLayout by
 * position, and the two must be kept in step. The blank row is in neither, so reloading and
 * sorting leave it alone.
 */
#include "tl_collaboration_new_frame.h"

#include "checkin/tl_checkin_top_bar.h"
#include "decoders/tl_task_collaboration_decoders.h"
#include "decoders/tl_task_template_getters.h"
#include "records/tl_task_encoders.h"
#include "tl_basic_button.h"
#include "tl_collaboration_new_frame_item.h"
#include "tl_collaboration_user.h"
#include "tl_crewly_net_info.h"
#include "tl_data_loading.h"
#include "tl_label.h"
#include "tl_layout_widgets.h"
#include "tl_log_line.h"
#include "tl_pinyin.h"
#include "tl_task_list_panel.h"
#include "tl_task_row_parts.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A translated text without its "@context" suffix.
QString WithoutSuffix(const QString &text)
{
    // An untranslated text comes back from tr() with its suffix still attached. "Ongoing
    // List@TLCollaborationNewFrame" has its '@' at index 12, so the first 12 characters, "Ongoing
    // List", remain. Text without '@' is returned unchanged.
    const int at = text.indexOf(QLatin1Char('@'));
    return at < 0 ? text : text.left(at);
}

} // namespace

TLCollaborationNewFrame::TLCollaborationNewFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_blankRow(new TLCollaborationNewFrameItem(this))
    , m_templateLayout(new QVBoxLayout)
    , m_loading(TaskLoadingPanel(this))
{
    const double scale = GetDpiScale();
    // MakeCheckinTopBar fills this in with the bar's stacked layout. It is used unchecked below,
    // so the helper has to set it.
    QStackedLayout *overlay = nullptr;
    QWidget *topBar = MakeCheckinTopBar(tr("New Task"), this, &overlay);
    auto *controls = new QWidget(topBar);
    // Over the title, which shows through.
    controls->setStyleSheet(QStringLiteral("background: transparent;"));
    auto *back = new BasicDpiAwareWidget<QPushButton>(controls);
    back->setIcon(QIcon(QStringLiteral(":/message/back_to_report_list.png")));
    back->SetScaledFixedSize(25, 12);
    back->SetScaledIconSize(QSize(12, 12));
    back->setStyleSheet(QStringLiteral("border: none;"));
    back->setCursor(Qt::PointingHandCursor);
    auto *backLabel = new TLLabel(controls);
    backLabel->setTextFormat(Qt::PlainText);
    QFont font = backLabel->font();
    font.setPixelSize(14);
    backLabel->SetScaledFont(font);
    backLabel->setFixedWidth(ScaleRounded(100, scale));
    backLabel->setStyleSheet(QStringLiteral("color: rgb(5, 153, 233);"));
    backLabel->setText(WithoutSuffix(tr("Ongoing List@TLCollaborationNewFrame")));
    backLabel->setCursor(Qt::PointingHandCursor);
    m_backLabel = backLabel;
    m_newTemplateButton = new BasicButton(tr("New Template"), 0, 3, controls);
    auto *controlsLayout = new QHBoxLayout(controls);
    controlsLayout->setSpacing(0);
    controlsLayout->setContentsMargins(0, 0, 0, 0);
    controlsLayout->addWidget(back);
    controlsLayout->addWidget(backLabel);
    controlsLayout->addStretch();
    controlsLayout->addWidget(m_newTemplateButton);
    controlsLayout->addSpacing(ScaleRounded(10, scale));
    overlay->addWidget(controls);
    overlay->setCurrentWidget(controls);

    auto *content = new QWidget;
    m_scrollArea = TaskListScrollArea(content, this);
    QLabel *intro = TaskRowLabel(12, QStringLiteral("color: #717980;"), content);
    intro->setTextFormat(Qt::RichText);
    intro->setWordWrap(true);
    // The label is rich text so that the template name can be bold. The name is HTML-escaped
    // first, otherwise a translation containing '<' or '&' would be read as markup.
    intro->setText(tr("Please select an existing task template to start with. You can select %1 to start a brand new task.")
                       .arg(QStringLiteral("<font style=\"font-weight:bold;\">") + tr("Blank Template").toHtmlEscaped() +
                            QStringLiteral("</font>")));
    auto *introRow = new QHBoxLayout;
    introRow->addSpacing(ScaleRounded(10, scale));
    introRow->addWidget(intro, 1);
    introRow->addSpacing(ScaleRounded(10, scale));
    m_blankRow->SetBlank(tr("Blank Template"));
    m_templateLayout->setSpacing(0);
    m_templateLayout->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout(content);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(introRow);
    column->addSpacing(ScaleRounded(10, scale));
    column->addWidget(TaskRowLine(content));
    column->addWidget(m_blankRow);
    // The template rows get a layout of their own, so they can be removed and added again in a new
    // order without disturbing the blank row above or the spacing below.
    column->addLayout(m_templateLayout);
    column->addSpacing(ScaleRounded(10, scale));
    // Takes up the spare height, so a short list stays at the top.
    column->addStretch(2);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(topBar, 0, Qt::AlignTop);
    layout->addSpacing(ScaleRounded(10, scale));
    layout->addWidget(m_scrollArea, 1);
    layout->addWidget(m_loading, 0, Qt::AlignVCenter);

    connect(back, &QPushButton::clicked, this, &TLCollaborationNewFrame::onBackOngoingList);
    connect(backLabel, &TLLabel::clicked, this, &TLCollaborationNewFrame::onBackOngoingList);
    connect(m_newTemplateButton, &BasicButton::clicked, this, &TLCollaborationNewFrame::onCreateNewTaskTemplete);
    connect(m_blankRow, &TLCollaborationNewFrameItem::SigViewClicked, this, &TLCollaborationNewFrame::onViewClicked);
    connect(m_loading, &TLDataLoading::SigRetryLoading, this, &TLCollaborationNewFrame::onRetryLoading);
    // The network object is shared, so replies to requests made elsewhere reach this slot too;
    // onReplyRes must filter by number. Qt drops the connection when this widget is destroyed.
    connect(TLCrewlyNetInfo::GetInstance(), &TLCrewlyNetInfo::SigReplyRes, this, &TLCollaborationNewFrame::onReplyRes);
}

TLCollaborationNewFrame::~TLCollaborationNewFrame() = default;

QList<TLCollaborationNewFrameItem *> TLCollaborationNewFrame::TemplateRows() const
{
    // The order is read from the layout because m_rows is a hash and has none.
    return WidgetsInLayout<TLCollaborationNewFrameItem>(m_templateLayout);
}

void TLCollaborationNewFrame::LoadTaskTemplates(qint64 group_id)
{
    m_groupId = group_id;
    // Forgetting the earlier numbers makes late replies harmless. If group A was requested as 7
    // and group B then as 8, only 8 is still listed, and reply 7 cannot put A's templates under B.
    m_templateIds.clear();
    ShowTaskListLoading(m_scrollArea, m_loading);
    RequestTaskTemplates();
}

void TLCollaborationNewFrame::RequestTaskTemplates()
{
    // TemplateRows returns a separate list, so rows can leave the layout while the loop runs.
    for (TLCollaborationNewFrameItem *row : TemplateRows())
        RemoveRow(row);
    BllGetTaskMTplsReqStructIn in;
    in.groupId = m_groupId;
    in.userId = GetMyUserId();
    QByteArray body;
    encodeBllGetTaskMTplsReqStructIn(body, in);
    // The number is known only once the call returns, so a reply is recognised only if it is
    // delivered after this line.
    m_templateIds.append(TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("getTaskMTpls"), body));
}

void TLCollaborationNewFrame::RemoveRow(TLCollaborationNewFrameItem *row)
{
    m_templateLayout->removeWidget(row);
    // The hash entry must go at once, while the row still has its id. deleteLater destroys the row
    // only later, and a pointer left behind in m_rows would then be used by resizeEvent.
    m_rows.remove(row->TemplateId());
    row->deleteLater();
}

void TLCollaborationNewFrame::onReplyRes(QByteArray data, int seq_id)
{
    if (m_templateIds.contains(seq_id)) {
        m_templateIds.removeAll(seq_id);
        BllGetTaskMTplsResStructOut res;
        decodeBllGetTaskMTplsResStructOut(data.constData(), &res);
        TL_LOG_INFO << "TLCollaborationNewFrame getTaskMTpls" << res.resultCode << res.resultDesc;
        // Only result code 1 counts as success; any other value shows the failed state, from which
        // the panel's retry signal leads to onRetryLoading.
        if (res.resultCode == 1)
            ShowTaskListLoaded(m_scrollArea, m_loading);
        else
            ShowTaskListFailed(m_scrollArea, m_loading);
        for (const TaskMTplInfo &entry : res.taskMTpls)
            AddTaskTemplateItem(entry.taskMTplId, entry.taskMTplName, entry.subtaskNum);
        // Sorting waits until all rows are in, so the layout is rebuilt once per reply and not
        // once per row.
        SortTaskTemplateItems();
        return;
    }
    if (m_removeIds.contains(seq_id)) {
        m_removeIds.removeAll(seq_id);
        BllGetTaskMTplIdResStructOut res;
        decodeBllGetTaskMTplIdResStructOut(data.constData(), &res);
        TL_LOG_INFO << "TLCollaborationNewFrame removeTaskMTpl" << res.resultDesc;
        // The template id in the reply picks the row. Zero, or an id that is no longer listed,
        // changes nothing, so a second reply for the same template has no effect.
        if (res.taskMTplId != 0 && m_rows.contains(res.taskMTplId))
            RemoveRow(m_rows.value(res.taskMTplId));
    }
}

void TLCollaborationNewFrame::AddTaskTemplateItem(qint64 template_id, const QString &name, int subtask_count)
{
    // If an id occurs twice, the first row stays and the later entry is ignored, name and count
    // included. A second row would replace the first in m_rows while both stayed in the layout.
    if (m_rows.contains(template_id))
        return;
    auto *row = new TLCollaborationNewFrameItem(this);
    // The width must be set before SetTemplate below, which shortens the name to fit the row's
    // current width.
    row->setFixedWidth(width());
    connect(row, &TLCollaborationNewFrameItem::SigDeleteClicked, this, &TLCollaborationNewFrame::onDeleteClicked);
    connect(row, &TLCollaborationNewFrameItem::SigEditClicked, this, &TLCollaborationNewFrame::onEditClicked);
    connect(row, &TLCollaborationNewFrameItem::SigViewClicked, this, &TLCollaborationNewFrame::onViewClicked);
    m_templateLayout->addWidget(row);
    m_rows.insert(template_id, row);
    row->SetTemplate(template_id, name, subtask_count);
}

void TLCollaborationNewFrame::SortTaskTemplateItems()
{
    // Taking a row out of the layout does not delete it, so the same widgets are put back in
    // sorted order and keep their connections and state.
    QList<TLCollaborationNewFrameItem *> rows = TemplateRows();
    for (TLCollaborationNewFrameItem *row : rows)
        m_templateLayout->removeWidget(row);
    // Names are compared in lower case by their pinyin, so Chinese and Latin names share one
    // order. The sort is stable: rows with equal keys, such as "Plan" and "plan", keep the order
    // in which they were added.
    std::stable_sort(rows.begin(), rows.end(), [](TLCollaborationNewFrameItem *a, TLCollaborationNewFrameItem *b) {
        return ToPinyin(a->Name().toLower()) < ToPinyin(b->Name().toLower());
    });
    for (TLCollaborationNewFrameItem *row : rows)
        m_templateLayout->addWidget(row);
}

void TLCollaborationNewFrame::onBackOngoingList()
{
    emit SigBackOngoingList();
}

void TLCollaborationNewFrame::onCreateNewTaskTemplete()
{
    emit SigCreateNewTaskTemplete(0, 0);
}

void TLCollaborationNewFrame::onViewClicked()
{
    // One slot serves all rows, so the row is found through sender(). Called directly and not
    // through a signal, the slot has no sender and does nothing.
    auto *row = qobject_cast<TLCollaborationNewFrameItem *>(sender());
    if (!row)
        return;
    TL_LOG_INFO << "TLCollaborationNewFrame::onViewClicked" << row->TemplateId();
    // The blank row's id is -1, which as a qulonglong would become 18446744073709551615. It is
    // therefore recognised by pointer and sent as id 0 with type 2.
    if (row == m_blankRow)
        emit SigCreateNewTaskTemplete(0, 2);
    else
        emit SigCreateNewTaskTemplete(qulonglong(row->TemplateId()), 3);
}

void TLCollaborationNewFrame::onEditClicked()
{
    auto *row = qobject_cast<TLCollaborationNewFrameItem *>(sender());
    if (!row)
        return;
    TL_LOG_INFO << "TLCollaborationNewFrame::onEditClicked" << row->TemplateId();
    emit SigCreateNewTaskTemplete(qulonglong(row->TemplateId()), 1);
}

void TLCollaborationNewFrame::onDeleteClicked()
{
    auto *row = qobject_cast<TLCollaborationNewFrameItem *>(sender());
    if (!row)
        return;
    TL_LOG_INFO << "TLCollaborationNewFrame::onDeleteClicked" << row->TemplateId();
    BllGetTaskMTplDetailReqStructIn in;
    in.groupId = m_groupId;
    in.userId = GetMyUserId();
    in.taskMTplId = row->TemplateId();
    QByteArray body;
    encodeBllGetTaskMTplDetailReqStructIn(body, in);
    // The row stays until the reply names its template, so a failed request leaves the list as it
    // was.
    m_removeIds.append(TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("removeTaskMTpl"), body));
}

void TLCollaborationNewFrame::onRetryLoading()
{
    LoadTaskTemplates(m_groupId);
}

void TLCollaborationNewFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_blankRow->setFixedWidth(event->size().width());
    // Only the template rows are in m_rows, which is why the blank row is resized separately
    // above.
    for (TLCollaborationNewFrameItem *row : m_rows)
        row->setFixedWidth(event->size().width());
    // The margin is worked out in unscaled units because SetScaledContentsMargins does the
    // scaling. An unscaled height of 500 gives a bottom margin of (500 - 60) / 2 = 220, and
    // heights below 60 give 0 instead of a negative margin.
    const int height = UnscaledWidth(event->size().height(), GetDpiScale());
    m_loading->SetScaledContentsMargins(0, 0, 0, qMax(0, (height - 60) / 2));
}
