/*
 * Fills a two-column table with the members of one notice group, names in the second column and a
 * mark beside the creator in the first. The constructor builds an empty window;
 * loadInternalGroupMembers() then fetches the members, orders them and hands the lines to addRow()
 * from the top down. The steps share the table, and a load empties it before adding rows. The
 * closing paths end in deleteLater(), so a caller creates the window with new and keeps no pointer
 * past its closing.
 */
#include "notice_group_member_list.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_log_line.h"
#include "tl_pinyin.h"
#include "tl_signed_in_identity.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

NoticeGroupMemberList::NoticeGroupMemberList(QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , table(new BasicDpiAwareWidget<QTableWidget>)
{
    HideMaxButton();
    SetTitle(tr("Group Members"));
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetFrameFixedSize(480, 620);
    table->setObjectName(QStringLiteral("addressBook"));
    table->setColumnCount(2);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setColumnWidth(0, ScaleTruncated(20, dpi_scale_));
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setShowGrid(false);
    QFont font14 = table->font();
    font14.setPixelSize(ScaleTruncated(14, dpi_scale_));
    table->setFont(font14);
    table->setStyleSheet(QStringLiteral("border:none;border-radius: 6px;"));

    auto *bar = new QWidget(GetContentWidget());
    bar->setObjectName(QStringLiteral("infobtn_widget"));
    bar->setFixedHeight(ScaleTruncated(50, dpi_scale_));
    auto *close = new BasicButton(tr("Close"), 0, -1, bar);
    close->SetScaledFixedWidth(70);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->addStretch();
    barLayout->addWidget(close);
    barLayout->addStretch();
    bar->hide();

    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(ScaleTruncated(20, dpi_scale_), ScaleTruncated(5, dpi_scale_), ScaleTruncated(20, dpi_scale_),
                               ScaleTruncated(10, dpi_scale_));
    layout->addWidget(table);
    layout->addWidget(bar);
    connect(this, &BasicWidget::CloseWnd, this, &NoticeGroupMemberList::onCloseWnd);
    connect(close, &QPushButton::clicked, this, &NoticeGroupMemberList::onOkBtnClicked);
}

NoticeGroupMemberList::~NoticeGroupMemberList() = default;

void NoticeGroupMemberList::onCloseWnd()
{
    // Deferred deletion lets the CloseWnd emission that led here finish before the object goes.
    deleteLater();
}

void NoticeGroupMemberList::onOkBtnClicked()
{
    hide();
    deleteLater();
}

void NoticeGroupMemberList::closeEvent(QCloseEvent *event)
{
    event->accept();
    deleteLater();
}

// Row must not exceed the present row count, since QTableWidget ignores an insert beyond it and
// setItem() would then have no cell to fill. The table takes ownership of the item and of the cell
// widget.
void NoticeGroupMemberList::addRow(int row, const QString &text, bool creator, bool red)
{
    table->insertRow(row);
    auto *item = new QTableWidgetItem(text);
    if (red)
        item->setForeground(QColor(255, 0, 0));
    table->setItem(row, 1, item);
    if (!creator)
        return;
    auto *mark = new QWidget;
    auto *markLayout = new QHBoxLayout(mark);
    markLayout->setSpacing(0);
    markLayout->setContentsMargins(0, 0, 0, 0);
    markLayout->setAlignment(Qt::AlignCenter);
    auto *button = new BasicDpiAwareWidget<QPushButton>(mark);
    button->setObjectName(QStringLiteral("creato_btn"));
    markLayout->addWidget(button);
    table->setCellWidget(row, 0, mark);
}

void NoticeGroupMemberList::loadInternalGroupMembers(const OrgGroupInfo &group)
{
    TL_LOG_INFO << group.group_id << "group creato: " << group.creator;
    table->clearContents();
    table->setRowCount(0);
    QList<OrgGroupMemberInfo> members;
    BLLController::GetInstance()->BllGetOrgGroupMember(group.group_id, &members);
    QStringList names;
    QHash<QString, qint64> numbers;
    for (const OrgGroupMemberInfo &member : qAsConst(members)) {
        QString name = member.first_name + QLatin1Char(' ') + member.last_name;
        // With both names empty the joined text is a single space, which trims to nothing, so the
        // short number stands in: 1042 is listed as "1042".
        if (name.trimmed().isEmpty())
            name = QString::number(member.short_num);
        names << name;
        numbers.insert(name, member.short_num);
    }
    int row = 0;
    // A creator looking at their own group is taken out of the sorted names and put first, in red.
    // For another viewer the creator stays in sorted order, and the number comparison in the loop
    // below sets the mark.
    if (GetMyShortnum() == group.creator) {
        const QString creator = numbers.key(group.creator);
        names.removeAll(creator);
        addRow(0, QStringLiteral("1. ") + creator, true, true);
        row = 1;
    }
    std::sort(names.begin(), names.end(), ComparePinyinLess);
    for (const QString &name : qAsConst(names)) {
        const qint64 number = numbers.value(name, 0);
        // Rows count from 0 and labels from 1: after a creator line at row 0, the next name goes
        // to row 1 as "2. ".
        addRow(row, QStringLiteral("%1. ").arg(row + 1) + name, number == group.creator, false);
        ++row;
    }
}
