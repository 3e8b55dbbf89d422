/*
 * Shows a window-modal list of assignees with the signed-in user on top and the rest by name. Only
 * the first of three tree columns is visible; the other two hold sort keys. SetAssigneeList
 * replaces the whole content, so the dialog can be filled again.
 */
#include "tl_assignee_member_show_ui.h"

#include "tl_basic_button.h"
#include "tl_basic_tree_widget.h"
#include "tl_collaboration_user.h"
#include "tl_dpi_scale.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QVBoxLayout>

TLAssigneeMemberShowUI::TLAssigneeMemberShowUI(QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , m_tree(new BasicTreeWidget(this))
{
    const double s = GetDpiScale();
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetTitle(tr("Assignee"));
    HideMaxButton();
    SetMinButtonVisible(false);
    SetFrameFixedSize(450, 500);
    m_tree->setColumnCount(3);
    m_tree->header()->hide();
    m_tree->setRootIsDecorated(false);
    m_tree->setFocusPolicy(Qt::NoFocus);
    // Column 1 holds the key that puts the user first, and column 2 the full name.
    m_tree->setColumnHidden(1, true);
    m_tree->setColumnHidden(2, true);
    m_tree->setColumnWidth(0, qRound(430 * s));
    m_tree->setStyleSheet(QStringLiteral("QTreeWidget{background-color: white;}QTreeWidget::item{height:%1px;}")
                              .arg(qRound(35 * s)));
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font = m_tree->font();
    font.setPixelSize(qRound(14 * s));
    m_tree->setFont(font);
    m_tree->setIconSize(QSize(qRound(14 * s), qRound(14 * s)));
    auto *ok = new BasicButton(tr("OK"), 0, 2, this);
    connect(ok, &BasicButton::clicked, this, &QWidget::close);
    connect(this, &BasicWidget::CloseWnd, this, &QWidget::close);
    auto *column = new QVBoxLayout(GetContentWidget());
    column->setContentsMargins(qRound(15 * s), 0, qRound(15 * s), 0);
    column->setSpacing(0);
    column->addWidget(m_tree);
    column->addSpacing(qRound(10 * s));
    column->addWidget(ok, 0, Qt::AlignHCenter | Qt::AlignBottom);
    column->addSpacing(qRound(10 * s));
}

TLAssigneeMemberShowUI::~TLAssigneeMemberShowUI() = default;

void TLAssigneeMemberShowUI::SetAssigneeList(const QList<QPair<qint64, QString>> &assignees)
{
    // Override cursors form a stack, so this call needs the matching restore at the end; an early
    // return between them would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const qint64 me = GetMyUserId();
    m_tree->clear();
    for (const auto &assignee : assignees) {
        auto *row = new QTreeWidgetItem(m_tree);
        row->setText(0, ElideTextToWidth(assignee.second, 380, m_tree->font()));
        row->setToolTip(0, RichTextToolTip(assignee.second, QFontMetrics(m_tree->font())));
        row->setIcon(0, QIcon(QStringLiteral(":/message/assignee_icon.png")));
        // "0" sorts before "1", which lifts the signed-in user above the others.
        row->setText(1, assignee.first == me ? QStringLiteral("0") : QStringLiteral("1"));
        // The full name is the sort key, since the visible text in column 0 may be elided.
        row->setText(2, assignee.second);
    }
    // The order of the two sorts matters. Sorting by name first and then by the key keeps the
    // names in order among equal keys: Zoe (the user), Bob and Ann become Ann, Bob, Zoe and then
    // Zoe, Ann, Bob.
    m_tree->sortItems(2, Qt::AscendingOrder);
    m_tree->sortItems(1, Qt::AscendingOrder);
    QApplication::restoreOverrideCursor();
}
