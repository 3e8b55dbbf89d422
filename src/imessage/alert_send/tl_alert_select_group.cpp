#include "tl_alert_select_group.h"

#include "tl_basic_button.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

TLAlertSelectGroup::TLAlertSelectGroup(QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , m_rows(new QVBoxLayout())
{
    const double scale = GetDpiScale();
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetTitle(tr("Selected Groups"));
    SetFrameFixedSize(352, 369);
    auto *scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("border: none;"));
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *column = new QWidget();
    column->setStyleSheet(QStringLiteral("background-color: white;"));
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(ScaleTruncated(10, scale), 0, 0, 0);
    columnLayout->setSpacing(0);
    m_rows->setSpacing(0);
    columnLayout->addLayout(m_rows);
    columnLayout->addStretch();
    scroll->setWidget(column);
    auto *ok = new BasicButton(tr("OK"), 0, 4);
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setSpacing(ScaleTruncated(10, scale));
    layout->setContentsMargins(ScaleTruncated(10, scale), 0, ScaleTruncated(10, scale), ScaleTruncated(10, scale));
    layout->addWidget(scroll);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    connect(this, &BasicWidget::CloseWnd, this, &QWidget::close);
}

TLAlertSelectGroup::~TLAlertSelectGroup() = default;

void TLAlertSelectGroup::SetGroupNames(const QStringList &names)
{
    for (const QString &name : names) {
        auto *label = new QLabel(name);
        label->setTextFormat(Qt::PlainText);
        label->setFixedHeight(ScaleTruncated(35, GetDpiScale()));
        label->setStyleSheet(QStringLiteral("color: #32383e;"));
        m_rows->addWidget(label);
        m_names.append(name);
    }
}

void TLAlertSelectGroup::closeEvent(QCloseEvent *event)
{
    event->accept();
    deleteLater();
}
