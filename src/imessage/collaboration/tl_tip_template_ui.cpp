#include "tl_tip_template_ui.h"

#include "tl_dpi_scale.h"
#include "tl_pinyin.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kNameWidth = 320;

QIcon EyeIcon(bool closed, double scale)
{
    const QSize size(ScaleTruncated(20, scale), ScaleTruncated(14, scale));
    return QIcon(QPixmap(closed ? QStringLiteral(":/common/eye_grey.png") : QStringLiteral(":/common/eye_open.png"))
                     .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

TLTipTemplateUI::TLTipTemplateUI(QWidget *parent, int mode)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_mode(mode)
{
    qRegisterMetaType<TipTemplateFileName>("TipTemplateFileName");
    const double scale = GetDpiScale();
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(ScaleTruncated(5, scale), ScaleTruncated(5, scale), ScaleTruncated(5, scale),
                              ScaleTruncated(5, scale));
    outer->setSpacing(0);
    auto *area = new QScrollArea(this);
    area->setStyleSheet(QStringLiteral("border: none;"));
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    auto *content = new QWidget(area);
    content->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_hint = new QLabel(content);
    m_hint->setFixedHeight(ScaleTruncated(25, scale));
    QFont hintFont = font();
    hintFont.setPixelSize(ScaleTruncated(12, scale));
    m_hint->setFont(hintFont);
    m_hint->setStyleSheet(QStringLiteral("padding-left:%1px;color: gray").arg(2 * scale));
    m_rowLayout = new QVBoxLayout;
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->setSpacing(0);
    column->addWidget(m_hint);
    column->addLayout(m_rowLayout);
    column->addStretch(2);
    area->setWidget(content);
    outer->addWidget(area);
}

TLTipTemplateUI::~TLTipTemplateUI() = default;

void TLTipTemplateUI::SetTipTemplateList(const QList<TipTemplateFileName> &templates)
{
    QList<TipTemplateFileName> sorted = templates;
    std::sort(sorted.begin(), sorted.end(), [](const TipTemplateFileName &a, const TipTemplateFileName &b) {
        return ToPinyin(a.report_file_name.toLower()) < ToPinyin(b.report_file_name.toLower());
    });
    ClearItems();
    for (const TipTemplateFileName &record : qAsConst(sorted))
        AddTipTemplateItem(record);
    m_hint->setVisible(m_rows.isEmpty());
}

void TLTipTemplateUI::ClearItems()
{
    for (const Row &row : qAsConst(m_rows)) {
        m_rowLayout->removeWidget(row.widget);
        row.widget->hide();
        row.widget->deleteLater();
    }
    m_rows.clear();
}

void TLTipTemplateUI::AddTipTemplateItem(const TipTemplateFileName &record)
{
    const double scale = GetDpiScale();
    Row row;
    row.record = record;
    row.widget = new BasicDpiAwareWidget<QWidget>(this);
    row.widget->setFixedHeight(ScaleTruncated(30, scale));
    auto *layout = new QHBoxLayout(row.widget);
    layout->setContentsMargins(ScaleTruncated(3, scale), 0, ScaleTruncated(13, scale), 0);
    layout->setSpacing(ScaleTruncated(5, scale));
    row.radio = new QRadioButton(row.widget);
    row.radio->setAutoExclusive(false);
    row.radio->setMaximumWidth(ScaleTruncated(340, scale));
    row.radio->setObjectName(QStringLiteral("themed_radio_button"));
    row.radio->setCursor(Qt::PointingHandCursor);
    QFont radioFont = row.radio->font();
    radioFont.setPixelSize(ScaleTruncated(14, scale));
    row.radio->setFont(radioFont);
    row.radio->setStyleSheet(QStringLiteral("QRadioButton#themed_radio_button::indicator { width: %1px; height: %1px; }")
                                 .arg(int(14 * scale)));
    QFont measure = QApplication::font();
    measure.setPixelSize(14);
    row.radio->setText(ElideTextToWidth(record.report_file_name, kNameWidth, measure));
    SetRichTextToolTip(row.radio, record.report_file_name);
    row.eye = new QPushButton(row.widget);
    row.eye->setFixedSize(ScaleTruncated(22, scale), ScaleTruncated(16, scale));
    row.eye->setCursor(Qt::PointingHandCursor);
    row.eye->setFlat(true);
    row.eye->setStyleSheet(QStringLiteral("border: none;"));
    row.eye->setIconSize(QSize(ScaleTruncated(20, scale), ScaleTruncated(14, scale)));
    row.eye->setIcon(EyeIcon(true, scale));
    layout->addWidget(row.radio, 0, Qt::AlignLeft);
    layout->addStretch();
    layout->addWidget(row.eye, 0, Qt::AlignRight);
    connect(row.radio, &QRadioButton::clicked, this, &TLTipTemplateUI::onRadioBtnClicked);
    connect(row.eye, &QPushButton::clicked, this, &TLTipTemplateUI::onEyeBtnClicked);
    m_rowLayout->addWidget(row.widget);
    m_rows.append(row);
}

void TLTipTemplateUI::SetTipTemplateChecked(bool checked, const QString &fileName)
{
    for (Row &row : m_rows) {
        if (row.record.report_file_name == fileName) {
            const QSignalBlocker blocker(row.radio);
            row.radio->setChecked(checked);
            return;
        }
    }
}

bool TLTipTemplateUI::HasCheckedItem() const
{
    return std::any_of(m_rows.cbegin(), m_rows.cend(), [](const Row &row) { return row.radio->isChecked(); });
}

TipTemplateFileName TLTipTemplateUI::GetCheckedTipTemplate() const
{
    for (const Row &row : m_rows)
        if (row.radio->isChecked())
            return row.record;
    return TipTemplateFileName();
}

void TLTipTemplateUI::SetEyeClosed(Row &row, bool closed)
{
    row.eyeClosed = closed;
    row.eye->setIcon(EyeIcon(closed, GetDpiScale()));
}

void TLTipTemplateUI::SetItemsViewMode()
{
    for (Row &row : m_rows)
        if (!row.eyeClosed)
            SetEyeClosed(row, true);
}

void TLTipTemplateUI::SetEmptyText(const QString &text)
{
    m_hint->setText(text);
}

void TLTipTemplateUI::onRadioBtnClicked()
{
    for (Row &row : m_rows)
        row.radio->setChecked(row.radio == sender());
    emit SigRadioBtnClicked();
}

void TLTipTemplateUI::onEyeBtnClicked()
{
    if (m_mode != 0)
        return;
    for (Row &row : m_rows) {
        if (row.eye != sender())
            continue;
        TipTemplateFileName copy = row.record;
        if (row.eyeClosed) {
            copy.preview = true;
            SetItemsViewMode();
            SetEyeClosed(row, false);
        } else {
            SetEyeClosed(row, true);
        }
        emit SigTipTemplateView(copy);
        return;
    }
}
