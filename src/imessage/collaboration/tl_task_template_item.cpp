/*
 * Shows one sub-task as a row of labels and buttons, working from its own copy of the record.
 * Storing a record changes no label: text is written by refreshName and refreshDetails, which run
 * on a resize, and by the details refresh after new assignees are picked. Code that changes the
 * record while the row keeps its size must therefore call the refreshes itself. Widths passed
 * between these methods are logical units, scaled to pixels just before they reach a label. Button
 * clicks are only passed on as signals.
 */
#include "tl_task_template_item.h"

#include "tl_collaboration_user.h"
#include "tl_crewly_member_selecte.h"
#include "tl_pinyin.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_task_editor_parts.h"
#include "tl_task_row_parts.h"
#include "tl_text_helpers.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kDetailStyle = QStringLiteral("color: #545454;");

// How much narrower than the row the name and the detail lines are, by the
// editor's type (the buttons a row shows).
int NameDeduction(int type)
{
    // With a row 600 units wide, type 3 leaves 522 for the name, type 2 leaves 445 and other types
    // 475.
    return type == 3 ? 78 : type == 2 ? 155 : 125;
}

QLabel *DetailLine(QWidget *parent)
{
    return TaskEditorLabel(QString(), 12, 20, kDetailStyle, parent);
}

} // namespace

TLTaskTemplateItem::TLTaskTemplateItem(QWidget *parent, int type)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_type(type)
    , m_name(TaskEditorLabel(QString(), 14, 0, QStringLiteral("color: #32383e;"), this))
    , m_assignees(DetailLine(this))
    , m_dueTime(DetailLine(this))
    , m_dependencies(DetailLine(this))
    , m_up(TaskEditorIconButton(QStringLiteral(":/message/task_up.png"), QString(), this))
    , m_down(TaskEditorIconButton(QStringLiteral(":/message/task_down.png"), QString(), this))
    , m_edit(TaskEditorIconButton(QStringLiteral(":/message/edit_blue_btn.png"), QString(), this))
    , m_delete(TaskEditorIconButton(QStringLiteral(":/message/delete_red_btn.png"), QString(), this))
    , m_separator(TaskRowLine(this))
{
    const double scale = GetDpiScale();
    SetRichTextToolTip(m_up, tr("Up"));
    SetRichTextToolTip(m_down, tr("Down"));
    SetRichTextToolTip(m_edit, tr("Edit"));
    SetRichTextToolTip(m_delete, tr("Delete"));
    // The unassigned text carries a font tag, so this label is fixed to rich text. Names must be
    // escaped before they are set here, or a "<" in one would be read as markup.
    m_assignees->setTextFormat(Qt::RichText);
    // Both optional lines stay hidden until refreshDetails finds a due time or a dependency in the
    // record.
    m_dueTime->hide();
    m_dependencies->hide();

    auto *text = new QVBoxLayout;
    text->setSpacing(ScaleTruncated(2, scale));
    text->setContentsMargins(0, 0, 0, 0);
    text->addWidget(m_name);
    text->addWidget(m_assignees);
    text->addWidget(m_dueTime);
    text->addWidget(m_dependencies);

    auto *line = new QHBoxLayout;
    line->setSpacing(ScaleTruncated(8, scale));
    line->setContentsMargins(0, 0, 0, 0);
    line->addLayout(text);
    line->addStretch();
    for (QPushButton *button : {m_up, m_down, m_edit, m_delete})
        line->addWidget(button, 0, Qt::AlignBottom);
    line->addSpacing(ScaleTruncated(15, scale) - line->spacing());

    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addSpacing(ScaleTruncated(15, scale));
    column->addLayout(line);
    column->addSpacing(ScaleTruncated(15, scale));
    column->addWidget(m_separator);

    // The signals carry no arguments, so a listener has to know the row from the connection or the
    // sender.
    connect(m_up, &QPushButton::clicked, this, &TLTaskTemplateItem::SigUpClicked);
    connect(m_down, &QPushButton::clicked, this, &TLTaskTemplateItem::SigDownClicked);
    connect(m_edit, &QPushButton::clicked, this, &TLTaskTemplateItem::SigEditClicked);
    connect(m_delete, &QPushButton::clicked, this, &TLTaskTemplateItem::SigDeleteClicked);
}

TLTaskTemplateItem::~TLTaskTemplateItem() = default;

// Stores and sorts without touching the labels. On a row already laid out, the old text stays
// until the two refresh methods run.
void TLTaskTemplateItem::SetSubtask(const SubtasksStructIn &subtask)
{
    m_subtask = subtask;
    sortAssignees();
}

// Sorts its own by-value copy, so the caller's list keeps its order.
QList<SubtaskAssgineeInfo> TLTaskTemplateItem::assgineeNameSort(QList<SubtaskAssgineeInfo> list)
{
    std::stable_sort(list.begin(), list.end(), [](const SubtaskAssgineeInfo &a, const SubtaskAssgineeInfo &b) {
        // Lower-casing first gives "Bob" and "bob" the same key, and the stable sort then leaves
        // them in their given order.
        return ToPinyin(a.userName.toLower()) < ToPinyin(b.userName.toLower());
    });
    return list;
}

void TLTaskTemplateItem::sortAssignees()
{
    m_subtask.subtaskAssginees = assgineeNameSort(m_subtask.subtaskAssginees);
}

// The refresh methods scale what they are given, so passing them width() directly would apply the
// DPI scale twice.
int TLTaskTemplateItem::LogicalWidth() const
{
    return UnscaledWidth(width(), GetDpiScale());
}

void TLTaskTemplateItem::refreshName(int width)
{
    const int lineWidth = width - NameDeduction(m_type);
    m_name->setFixedWidth(ScaleTruncated(lineWidth, GetDpiScale()));
    // The text is cut 10 units short of the label's width: for type 3 and a row of 600, the label
    // gets 522 and the text 512. The tooltip keeps the full name.
    m_name->setText(ElideTextToWidth(m_subtask.subtaskName, ScaleTruncated(lineWidth - 10, GetDpiScale()),
                                     m_name->font()));
    SetRichTextToolTip(m_name, m_subtask.subtaskName);
}

void TLTaskTemplateItem::refreshDetails(int width)
{
    // Detail lines are a further 20 units narrower than the name, so type 2 in a row of 600 gives
    // 425.
    refreshAssignees(width - NameDeduction(m_type) - 20);
    // A due time of 0 means none is set and hides the line.
    m_dueTime->setVisible(m_subtask.dueTime != 0);
    if (m_subtask.dueTime != 0)
        m_dueTime->setText(tr("Due Time: %1").arg(DueTimeText(m_subtask.dueTime)));
    // Dependencies in both directions are added up: two preceding and one following sub-task show
    // as 3.
    setDependencyCount(m_subtask.preSubtasks.size() + m_subtask.nextSubtasks.size());
}

void TLTaskTemplateItem::refreshAssignees(int width)
{
    const int pixels = ScaleTruncated(width, GetDpiScale());
    m_assignees->setFixedWidth(pixels);
    const QFont font = m_assignees->font();
    const QList<SubtaskAssgineeInfo> &assignees = m_subtask.subtaskAssginees;
    if (assignees.isEmpty()) {
        m_assignees->setText(tr("Assignee: %1").arg(QStringLiteral("<font style=\"color:rgb(255, 0, 0);\">") +
                                                    tr("Unassigned").toHtmlEscaped() + QStringLiteral("</font>")));
        // Clears the names that an earlier refresh may have left in the tooltip.
        m_assignees->setToolTip(QString());
        return;
    }
    if (assignees.size() == 1) {
        const QString name = assignees.first().userName;
        // Eliding comes before escaping; the other way round, the cut could fall inside an entity
        // such as "&amp;" and the entity's letters would be measured as text.
        m_assignees->setText(ElideTextToWidth(tr("Assignee: %1").arg(name), pixels, font).toHtmlEscaped());
        SetRichTextToolTip(m_assignees, name);
        return;
    }
    const qint64 me = GetMyUserId();
    QString myName;
    QStringList others;
    for (const SubtaskAssgineeInfo &assignee : assignees) {
        // The user's own name is taken out to lead the line. Once it is set, another entry with
        // the same id goes to the others.
        if (assignee.userId == me && myName.isNull())
            myName = assignee.userName;
        else
            others << assignee.userName;
    }
    const QString count = QStringLiteral(" (%1)").arg(assignees.size());
    const QString joined = others.join(QStringLiteral(", "));
    // The two-argument arg fills both places in one pass, so a name that itself contains "%2" is
    // left as it is.
    const QString line = myName.isNull() ? tr("Assignee: %1").arg(joined) : tr("Assignee: %1, %2").arg(myName, joined);
    // Room for the count is set aside before eliding, so a long list loses names but not its
    // total. With 400 pixels and a count 30 wide, the names get 370. The total includes the user:
    // one own entry and two others give " (3)".
    const int room = pixels - QFontMetrics(font).horizontalAdvance(count);
    m_assignees->setText((ElideTextToWidth(line, room, font) + count).toHtmlEscaped());
    SetRichTextToolTip(m_assignees, joined);
}

// Sets only the label, so the next refreshDetails replaces the number with the record's own count.
void TLTaskTemplateItem::setDependencyCount(int count)
{
    m_dependencies->setVisible(count != 0);
    m_dependencies->setText(tr("Dependency: %1").arg(count));
}

// The record stays unchanged until the picker emits SigOk, so closing it without that signal keeps
// the present assignees.
void TLTaskTemplateItem::onEditMember()
{
    TLCrewlyMemberSelecte *picker = OpenAssigneePicker(this, m_subtask.subtaskAssginees, m_groupId);
    connect(picker, &TLCrewlyMemberSelecte::SigOk, this, &TLTaskTemplateItem::onSigOk);
}

void TLTaskTemplateItem::onSigOk()
{
    // The picker is found through sender(), so a direct call, with no signal behind it, does
    // nothing.
    if (auto *picker = qobject_cast<TLCrewlyMemberSelecte *>(sender())) {
        m_subtask.subtaskAssginees = TakePickedAssignees(picker);
        // The picked list replaces the old one whole and has to be sorted again. New assignees
        // need not resize the row, so the details are refreshed by hand.
        sortAssignees();
        refreshDetails(LogicalWidth());
    }
}

void TLTaskTemplateItem::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    // The label widths are fixed values derived from the row's width, so each resize has to
    // compute them and cut the texts again.
    refreshName(LogicalWidth());
    refreshDetails(LogicalWidth());
}
