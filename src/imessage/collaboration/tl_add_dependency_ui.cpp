#include "tl_add_dependency_ui.h"

#include "tl_basic_button.h"
#include "directory/tl_contact_search_ui.h"
#include "tl_dpi_scale.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_subscribe_searching_ui.h"
#include "tl_text_helpers.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kNameWidth = 360; // not scaled

QFont NameMeasureFont()
{
    QFont font;
    font.setPixelSize(14);
    return font;
}

} // namespace

void PaintDependencyListBorder(QWidget *widget)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(219, 219, 219), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(widget->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

TLAddDependencyItem::TLAddDependencyItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_check(new QCheckBox(this))
    , m_name(new QLabel(this))
{
    const double scale = GetDpiScale();
    setFixedHeight(ScaleTruncated(30, scale));
    m_check->setObjectName(QStringLiteral("common_check_box"));
    m_check->setFixedSize(ScaleTruncated(14, scale), ScaleTruncated(14, scale));
    m_check->setStyleSheet(QStringLiteral("QCheckBox#common_check_box::indicator { width: %1px; height: %1px; }")
                               .arg(ScaleTruncated(14, scale)));
    QFont font = m_name->font();
    font.setPixelSize(ScaleTruncated(14, scale));
    m_name->setFont(font);
    m_name->setStyleSheet(QStringLiteral("color: #32383e;"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ScaleTruncated(5, scale));
    row->addWidget(m_check, 0, Qt::AlignVCenter);
    row->addWidget(m_name, 1, Qt::AlignVCenter);
}

TLAddDependencyItem::~TLAddDependencyItem() = default;

void TLAddDependencyItem::SetItemText(const QString &name)
{
    m_name->setTextFormat(Qt::PlainText);
    m_name->setText(ElideTextToWidth(name, kNameWidth, NameMeasureFont()));
    SetRichTextToolTip(m_name, name);
}

void TLAddDependencyItem::SetHighlightedText(const QString &richText)
{
    m_name->setTextFormat(Qt::RichText);
    m_name->setText(richText);
}

TLAddDependencyWidget::TLAddDependencyWidget(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
}

TLAddDependencyWidget::~TLAddDependencyWidget() = default;

void TLAddDependencyWidget::paintEvent(QPaintEvent *event)
{
    BasicDpiAwareWidget<QWidget>::paintEvent(event);
    PaintDependencyListBorder(this);
}

TLAddDependencyUI::TLAddDependencyUI(QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , m_search(new TLSubscribeSearchingUI(this))
    , m_frame(new TLAddDependencyWidget(this))
    , m_save(new BasicButton(tr("Save"), 0, 2, this))
    , m_empty(new QLabel(tr("No other sub-tasks found.")))
    , m_rows(new QVBoxLayout)
{
    const double scale = GetDpiScale();
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    HideMaxButton();
    SetMinButtonVisible(false);
    SetFrameFixedSize(437, 482);

    m_search->setContentsMargins(0, 0, 0, 0);
    m_search->SetPlaceholderText(tr("Search sub-task"));

    auto *scroll = new QScrollArea(m_frame);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea{background: white; border: none;}"));
    auto *inner = new QWidget;
    inner->setObjectName(QStringLiteral("dependency_rows"));
    inner->setStyleSheet(QStringLiteral("QWidget#dependency_rows{background: white;}"));
    QFont font = m_empty->font();
    font.setPixelSize(ScaleTruncated(12, scale));
    m_empty->setFont(font);
    m_empty->setStyleSheet(QStringLiteral("padding-left:%1px;color: gray").arg(ScaleTruncated(2, scale)));
    m_empty->setFixedHeight(ScaleTruncated(25, scale));
    m_empty->hide();
    m_rows->setSpacing(0);
    m_rows->setContentsMargins(ScaleTruncated(10, scale), 0, ScaleTruncated(10, scale), 0);
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_empty, 0, Qt::AlignHCenter);
    column->addLayout(m_rows);
    column->addStretch();
    scroll->setWidget(inner);
    auto *frameLayout = new QVBoxLayout(m_frame);
    const int two = ScaleTruncated(2, scale);
    frameLayout->setContentsMargins(two, two, two, two);
    frameLayout->addWidget(scroll);

    auto *content = new QVBoxLayout(GetContentWidget());
    content->setContentsMargins(ScaleTruncated(15, scale), ScaleTruncated(15, scale), ScaleTruncated(15, scale),
                                ScaleTruncated(10, scale));
    content->setSpacing(ScaleTruncated(10, scale));
    content->addWidget(m_search, 0, Qt::AlignTop);
    content->addWidget(m_frame, 1);
    content->addWidget(m_save, 0, Qt::AlignHCenter | Qt::AlignBottom);

    connect(this, &BasicWidget::CloseWnd, this, &QWidget::close);
    connect(m_search, &TLSubscribeSearchingUI::SigSearchingInfo, this, &TLAddDependencyUI::onSearchingInfo);
    connect(m_save, &QPushButton::clicked, this, &TLAddDependencyUI::SigOkClicked);
}

TLAddDependencyUI::~TLAddDependencyUI() = default;

void TLAddDependencyUI::SetSubtaskList(const QList<SubtasksStructIn> &subtasks)
{
    QList<SubtasksStructIn> sorted = subtasks;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const SubtasksStructIn &a, const SubtasksStructIn &b) { return a.subtaskSqe < b.subtaskSqe; });
    for (const SubtasksStructIn &subtask : qAsConst(sorted)) {
        if (m_items.contains(subtask.subtaskUuid))
            continue;
        auto *row = new TLAddDependencyItem(this);
        row->SetSubtask(subtask);
        row->SetItemText(subtask.subtaskName);
        m_rows->addWidget(row);
        m_items.insert(subtask.subtaskUuid, row);
    }
    m_empty->setVisible(m_items.isEmpty());
}

QList<SubtasksStructIn> TLAddDependencyUI::GetDependencyList() const
{
    QList<SubtasksStructIn> checked;
    for (const TLAddDependencyItem *row : m_items)
        if (row->CheckBox()->isChecked())
            checked.append(row->Subtask());
    return checked;
}

QList<TLAddDependencyItem *> TLAddDependencyUI::Rows() const
{
    QList<TLAddDependencyItem *> rows;
    for (int i = 0; i < m_rows->count(); ++i)
        if (auto *row = qobject_cast<TLAddDependencyItem *>(m_rows->itemAt(i)->widget()))
            rows.append(row);
    return rows;
}

void TLAddDependencyUI::onSearchingInfo(QString info)
{
    const QString text = info.trimmed();
    for (TLAddDependencyItem *row : qAsConst(m_items)) {
        if (text.isEmpty()) {
            row->show();
            row->SetItemText(row->Subtask().subtaskName);
            continue;
        }
        QString highlighted;
        const bool matched = TLContactSearchItem::getHighlightStr(row->Subtask().subtaskName, text, &highlighted);
        row->setVisible(matched);
        if (matched)
            row->SetHighlightedText(highlighted);
        else
            row->SetItemText(row->Subtask().subtaskName);
    }
}
