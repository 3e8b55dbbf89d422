/*
 * Builds the page by appending to one vertical layout, so the order of the Add calls is the order
 * on screen. The constructor creates the content widget and reads the scale factor once; the Add
 * methods all work at that scale. They hand labels, buttons and inner layouts back to the caller
 * to fill, while Qt parenthood ties their lifetime to the content widget. Finish comes last and
 * returns that widget.
 */
#include "tl_task_details_body.h"

#include "tl_dpi_scale.h"
#include "tl_label.h"
#include "tl_task_row_parts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void SetPixelFont(QWidget *widget, int pixels, double scale)
{
    QFont font = widget->font();
    // Truncates where the box sizes are rounded: 15 at scale 1.25 is 18.75 and gives 18. The
    // minimum of 1 is there because QFont does not accept a pixel size of zero.
    font.setPixelSize(qMax(1, int(pixels * scale)));
    widget->setFont(font);
}

// `side` is the button's box and `iconSide` the picture within it, both before scaling: 22 and 20
// at scale 1.5 give 33 and 30.
QPushButton *IconButton(const QString &icon, int side, int iconSide, QWidget *parent, double scale)
{
    auto *button = new QPushButton(parent);
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("border: none;"));
    button->setFixedSize(qRound(side * scale), qRound(side * scale));
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(qRound(iconSide * scale), qRound(iconSide * scale)));
    return button;
}

} // namespace

// m_layout is constructed on m_content, so the two members must stay declared in that order. The
// builder has no destructor work: the widgets belong to `owner` and outlive it.
TaskDetailsBody::TaskDetailsBody(QWidget *owner)
    : m_content(new QWidget(owner))
    , m_layout(new QVBoxLayout(m_content))
    , m_scale(GetDpiScaleFactor())
{
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addSpacing(qRound(10 * m_scale));
}

QLabel *TaskDetailsBody::AddTitle(int indent)
{
    auto *title = new QLabel(m_content);
    // A title is shown as typed, so one that contains tags is not rendered as markup.
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    SetPixelFont(title, 15, m_scale);
    title->setStyleSheet(QStringLiteral("color: #32383e;"));
    auto *row = new QHBoxLayout;
    row->addSpacing(qRound(indent * m_scale));
    row->addWidget(title);
    row->addStretch();
    m_layout->addLayout(row);
    m_layout->addSpacing(qRound(2 * m_scale));
    return title;
}

// Both pointers are written unconditionally, so neither may be null, unlike `add` in
// AddSubtaskHeader.
void TaskDetailsBody::AddPersonRow(QLabel **person, QLabel **time)
{
    *person = TaskRowLabel(12, QStringLiteral("color: #656b70;"), m_content);
    (*person)->setFixedHeight(qRound(25 * m_scale));
    *time = TaskRowLabel(10, QStringLiteral("color: #717980;"), m_content);
    (*time)->setFixedHeight(qRound(25 * m_scale));
    auto *row = new QHBoxLayout;
    row->setSpacing(qRound(5 * m_scale));
    row->addSpacing(qRound(15 * m_scale));
    row->addWidget(*person);
    row->addWidget(TaskRowBar(1, 18, m_content));
    row->addWidget(*time);
    row->addStretch();
    m_layout->addLayout(row);
}

void TaskDetailsBody::AddSpacing(int pixels)
{
    m_layout->addSpacing(qRound(pixels * m_scale));
}

void TaskDetailsBody::AddLine(int before, int after)
{
    m_layout->addSpacing(qRound(before * m_scale));
    m_layout->addWidget(TaskRowLine(m_content));
    m_layout->addSpacing(qRound(after * m_scale));
}

QPushButton *TaskDetailsBody::AddDueTimeRow(TLLabel **value, bool editable)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(qRound(15 * m_scale), 0, 0, 0);
    // Serves as a picture only: nothing is connected to it and its pointer is not kept.
    row->addWidget(IconButton(QStringLiteral(":/message/due_time_edit.png"), 22, 20, m_content, m_scale));
    row->addSpacing(qRound(10 * m_scale));
    // The class is no QObject and has no tr(), so the context is named by hand. It is part of the
    // lookup key; with another name the caption would stay untranslated.
    auto *caption = new QLabel(QCoreApplication::translate("TLMessageCollaborationReportDetails", "Due Time"), m_content);
    SetPixelFont(caption, 14, m_scale);
    caption->setFixedSize(qRound(70 * m_scale), qRound(30 * m_scale));
    caption->setStyleSheet(QStringLiteral("color: #32383e;"));
    row->addWidget(caption);
    row->addSpacing(qRound(30 * m_scale));
    *value = new TLLabel(m_content);
    (*value)->setTextFormat(Qt::PlainText);
    // `editable` decides the font size, the colour, the cursor and the edit button together, so a
    // read-only value does not look clickable.
    SetPixelFont(*value, editable ? 12 : 14, m_scale);
    (*value)->setFixedHeight(qRound(30 * m_scale));
    (*value)->setStyleSheet(editable ? QStringLiteral("color: #545454") : QStringLiteral("color: #717980"));
    (*value)->setCursor(editable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    row->addWidget(*value);
    QPushButton *edit = nullptr;
    if (editable) {
        row->addSpacing(qRound(2 * m_scale));
        edit = IconButton(QStringLiteral(":/message/group_no_edit.png"), 18, 16, m_content, m_scale);
        edit->setCursor(Qt::PointingHandCursor);
        row->addWidget(edit);
    }
    row->addStretch();
    m_layout->addLayout(row);
    return edit;
}

QLabel *TaskDetailsBody::AddSubtaskHeader(const QString &text, QPushButton **add)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(qRound(5 * m_scale));
    row->addSpacing(qRound(15 * m_scale));
    row->addWidget(IconButton(QStringLiteral(":/message/sub_task_icon.png"), 20, 18, m_content, m_scale));
    auto *header = new QLabel(text, m_content);
    // Forced to rich text, so that a coloured count such as SubtaskListHeaderText makes is
    // rendered. A literal "<" in `text` has to be escaped by the caller.
    header->setTextFormat(Qt::RichText);
    SetPixelFont(header, 14, m_scale);
    header->setFixedHeight(qRound(30 * m_scale));
    header->setStyleSheet(QStringLiteral("color: #32383e"));
    row->addWidget(header);
    // The object name and the "#" selector must stay equal, or the size rule no longer matches the
    // button. One arg call fills both %1 places: at scale 1.5 the rule reads 24px for width and
    // height.
    if (add) {
        *add = new QPushButton(m_content);
        (*add)->setObjectName(QStringLiteral("create_group_add_alert_type_btn"));
        (*add)->setStyleSheet(QStringLiteral("#create_group_add_alert_type_btn { width: %1px; height: %1px; }")
                                  .arg(qRound(16 * m_scale)));
        (*add)->setFixedSize(qRound(16 * m_scale), qRound(16 * m_scale));
        (*add)->setCursor(Qt::PointingHandCursor);
        (*add)->setFocusPolicy(Qt::NoFocus);
        row->addWidget(*add);
    }
    row->addStretch();
    m_layout->addLayout(row);
    return header;
}

QVBoxLayout *TaskDetailsBody::AddRows()
{
    auto *rows = new QVBoxLayout;
    rows->setSpacing(0);
    rows->setContentsMargins(qRound(15 * m_scale), 0, 0, 0);
    // Joins the page while still empty, so rows added later appear here, between the sections
    // added before and after this call.
    m_layout->addLayout(rows);
    return rows;
}

QVBoxLayout *TaskDetailsBody::AddHistory(const QString &caption)
{
    auto *history = new QVBoxLayout;
    history->setSpacing(qRound(15 * m_scale));
    history->setContentsMargins(qRound(15 * m_scale), 0, qRound(15 * m_scale), 0);
    auto *label = new QLabel(caption, m_content);
    SetPixelFont(label, 14, m_scale);
    label->setStyleSheet(QStringLiteral("color: #32383e;"));
    // The caption is item 0 of the returned layout, so entries start at index 1 and code that
    // empties the history must spare item 0.
    history->addWidget(label);
    m_layout->addLayout(history);
    return history;
}

QWidget *TaskDetailsBody::Finish()
{
    m_layout->addSpacing(qRound(50 * m_scale));
    // The stretch takes the spare height and keeps the sections at the top. A section added after
    // this call would land below it.
    m_layout->addStretch(2);
    return m_content;
}
