/*
 * Builds the flat result list of a member search and its rows. ShowSearchResult() drops the old
 * rows, keeps a sorted copy of the members and adds the first page; scrolling to the bottom adds
 * the next through AddPage(). The hash resultItems, keyed by member id, decides both which members
 * already have a row and where the next page starts. A click on a row's box or labels travels up
 * as SigIsMemberChecked with the id and the new state, and the list passes it on without recording
 * it.
 */
#include "tl_contact_search_ui.h"

#include "tl_checkbox_widget.h"
#include "tl_label.h"
#include "tl_layout_widgets.h"
#include "tl_pinyin.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_search_highlight.h"
#include "tl_sort_by_key.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kPageSize = 20;

// Works on a copy, so family and weight stay those of the base font; the pixel size replaces a
// point size the base may have had.
QFont PixelFont(const QFont &base, int pixels)
{
    QFont font(base);
    font.setPixelSize(pixels);
    return font;
}

} // namespace

QString SupGroupMemberSortKey(const SupGroupMember &member)
{
    return ToPinyin(member.name.toLower());
}

TLContactSearchItem::TLContactSearchItem(QWidget *parent, int layoutMode)
    : BasicDpiAwareWidget<QWidget>(parent)
    , checkBox(new TLCheckboxWidget(1, this))
    , nameLabel(new TLLabel(this))
    , deptLabel(new TLLabel(this))
{
    Q_UNUSED(layoutMode);
    const double scale = dpi_scale_;
    // The clicked signal comes from the user alone, unlike toggled, so SetMember() can preset the
    // box without reporting a change.
    connect(checkBox->CheckBox(), &QCheckBox::clicked, this, &TLContactSearchItem::onMembersCheckbox);

    nameLabel->SetScaledFont(PixelFont(font(), 14));
    nameLabel->setFixedSize(ScaleTruncated(450, scale), ScaleTruncated(25, scale));
    nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The name arrives as markup already escaped by getHighlightStr(); the department label takes
    // plain text, so its text must not be escaped.
    nameLabel->setTextFormat(Qt::RichText);
    connect(nameLabel, &TLLabel::clicked, this, &TLContactSearchItem::onMemberNameClicked);

    deptLabel->SetScaledFont(PixelFont(font(), 12));
    deptLabel->setFixedSize(ScaleTruncated(450, scale), ScaleTruncated(20, scale));
    deptLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    deptLabel->setTextFormat(Qt::PlainText);
    deptLabel->setStyleSheet(QStringLiteral("color: rgb(102,107,113)"));
    connect(deptLabel, &TLLabel::clicked, this, &TLContactSearchItem::onMemberNameClicked);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->setContentsMargins(0, 0, 0, 0);
    texts->addWidget(nameLabel);
    texts->addWidget(deptLabel);

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(checkBox, 0, Qt::AlignLeft);
    row->addSpacing(ScaleTruncated(5, scale));
    row->addLayout(texts);
    row->addStretch();

    auto *separator = new QWidget(this);
    separator->setFixedHeight(ScaleTruncated(1, scale));
    separator->setStyleSheet(QStringLiteral("background: rgb(218, 218, 218);"));

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(ScaleTruncated(5, scale));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addWidget(separator);
}

TLContactSearchItem::~TLContactSearchItem() = default;

void TLContactSearchItem::SetMember(const SupGroupMember &value, const QString &searchText)
{
    member = value;
    checkBox->CheckBox()->setChecked(member.checked);
    checkBox->setVisible(member.checkable);
    deptLabel->setText(member.deptName);
    SetRichTextToolTip(deptLabel, member.deptName);
    deptLabel->setVisible(!member.deptName.isEmpty());
    // Without a department the name takes over the height of both labels, 25 + 20 = 45 before
    // scaling, so rows keep the same height.
    if (member.deptName.isEmpty())
        nameLabel->setFixedHeight(ScaleTruncated(45, dpi_scale_));
    QString highlighted;
    getHighlightStr(member.name, searchText, &highlighted);
    nameLabel->setText(highlighted);
    SetRichTextToolTip(nameLabel, member.name);
}

void TLContactSearchItem::onMembersCheckbox(bool checked)
{
    emit SigIsMemberChecked(member.id, checked);
}

// A click on either label acts like one on the box. Since setChecked() does not emit clicked,
// onMembersCheckbox() stays silent and the signal has to be sent here, once.
void TLContactSearchItem::onMemberNameClicked()
{
    QCheckBox *box = checkBox->CheckBox();
    box->setChecked(!box->isChecked());
    emit SigIsMemberChecked(member.id, box->isChecked());
}

bool TLContactSearchItem::getHighlightStr(QString in_str, QString in_search_str, QString *out_str)
{
    return HighlightSearchMatches(in_str, in_search_str, QStringLiteral("<font color=#0599E9>"), QStringLiteral("</font>"),
                                  out_str);
}

TLContactSearchUI::TLContactSearchUI(QWidget *parent, int mode)
    : BasicDpiAwareWidget<QWidget>(parent)
    , noResultLabel(new BasicDpiAwareWidget<QLabel>(tr("No result found.")))
    , scrollArea(new BasicDpiAwareWidget<QScrollArea>(this))
    , resultLayout(new QVBoxLayout)
    , layoutMode(mode)
{
    const double scale = dpi_scale_;
    auto *content = new QWidget;
    content->setStyleSheet(QStringLiteral("background-color: white;"));
    scrollArea->setWidgetResizable(true);
    scrollArea->setStyleSheet(QStringLiteral("border: none;"));
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    noResultLabel->SetScaledFont(PixelFont(font(), 14));
    noResultLabel->setFixedHeight(ScaleTruncated(35, scale));
    noResultLabel->setStyleSheet(QStringLiteral("color: rgb(84,84,84)"));
    // Hidden explicitly, so that showing the parent does not bring the label up before a search
    // has come back empty.
    noResultLabel->hide();

    resultLayout->setSpacing(0);
    resultLayout->setContentsMargins(0, 0, 0, 0);
    resultLayout->addWidget(noResultLabel, 0, Qt::AlignHCenter);

    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addLayout(resultLayout);
    // The stretch takes the spare height, so a few rows stay together at the top.
    contentLayout->addStretch(2);
    scrollArea->setWidget(content);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    if (layoutMode == 1)
        layout->setContentsMargins(0, 0, 0, 0);
    else
        layout->setContentsMargins(ScaleTruncated(20, scale), ScaleTruncated(1, scale), 0, ScaleTruncated(10, scale));
    layout->addWidget(scrollArea);
    connect(scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TLContactSearchUI::onVerticalValueChanged);
}

TLContactSearchUI::~TLContactSearchUI() = default;

// Reads the layout because the hash keeps no order; the layout has the rows as they appear on
// screen.
QList<TLContactSearchItem *> TLContactSearchUI::ShownItems() const
{
    return WidgetsInLayout<TLContactSearchItem>(resultLayout);
}

// Replaces the whole list. An empty text leaves it blank, without the "No result found." label,
// which is kept for a search that yielded no row.
void TLContactSearchUI::ShowSearchResult(const QString &text, const QList<SupGroupMember> &members)
{
    onClearContactSearchItem();
    searchText = text;
    results.clear();
    if (text.isEmpty())
        return;
    results = members;
    // Sorting must come before the first page, since AddPage() takes members by their index in
    // results.
    SortByKey(&results, [](const SupGroupMember &member) { return SupGroupMemberSortKey(member); });
    AddPage(0);
    if (resultItems.isEmpty())
        noResultLabel->show();
}

// Adds up to 20 new rows, counting rows made and not entries passed, so duplicates do not shorten
// a page. With 45 distinct members the pages start at 0, 20 and 40, and the last adds 5.
void TLContactSearchUI::AddPage(int from)
{
    const int until = resultItems.size() + kPageSize;
    for (int index = from; index < results.size() && resultItems.size() < until; ++index)
        AddSearchItem(results.at(index));
}

// Shows an id once: of several entries with the same id, the first in sort order gets the row.
void TLContactSearchUI::AddSearchItem(const SupGroupMember &member)
{
    if (resultItems.contains(member.id))
        return;
    auto *row = new TLContactSearchItem(this, layoutMode);
    connect(row, &TLContactSearchItem::SigIsMemberChecked, this, &TLContactSearchUI::SigIsMemberChecked);
    row->SetMember(member, searchText);
    resultLayout->addWidget(row);
    resultItems.insert(member.id, row);
}

void TLContactSearchUI::onClearContactSearchItem()
{
    for (TLContactSearchItem *row : qAsConst(resultItems)) {
        resultLayout->removeWidget(row);
        // The row remains a child widget until the event loop deletes it, so it is hidden now to
        // keep it from showing among the new results.
        row->hide();
        // Deferred deletion lets a row finish its own signal if the list is cleared in response to
        // it.
        row->deleteLater();
    }
    resultItems.clear();
    noResultLabel->hide();
}

void TLContactSearchUI::onVerticalValueChanged(int)
{
    const QScrollBar *bar = scrollArea->verticalScrollBar();
    // Fewer than 20 rows means the first page already took in everything, or the list was just
    // cleared, so range changes while rows come and go load nothing.
    if (bar->value() != bar->maximum() || resultItems.size() < kPageSize)
        return;
    // The row count serves as the start index. If duplicates were skipped it lies before the point
    // reached, and AddSearchItem() passes over the entries already shown: 20 rows made from 22
    // entries resume at index 20, and entries 20 and 21 add nothing.
    AddPage(resultItems.size());
}
