#include "tl_message_alert_recever.h"

#include "tl_alert_view_parts.h"
#include "tl_basic_button.h"
#include "tl_dpi_scale.h"
#include "tl_log_line.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

TLMessageAlertRecever::TLMessageAlertRecever(QWidget *parent)
    : BasicWidget(parent, false, true, true, DefaultDialogMetrics(), false)
    , fixed_title_(new QLabel(GetContentWidget()))
    , geofencing_title_(new QLabel(GetContentWidget()))
{
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetTitle(tr("Alert Receivers"));
    SetFrameFixedSize(400, 300);
    auto *ok = new BasicButton(tr("OK"), 0, 4, GetContentWidget());
    QHBoxLayout *buttons = CentredButtons({ok}, 0, dpi_scale_);
    auto *column = new QVBoxLayout(GetContentWidget());
    const int margin = ScaleRounded(20, dpi_scale_);
    column->setContentsMargins(margin, margin, margin, margin);
    column->addWidget(fixed_title_);
    column->addWidget(geofencing_title_);
    column->addStretch();
    column->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    connect(this, &BasicWidget::CloseWnd, this, &QWidget::close);
}

TLMessageAlertRecever::~TLMessageAlertRecever() = default;

void TLMessageAlertRecever::LoadAlertRecever(qint64 group_id)
{
    TL_LOG_INFO << "alert receivers of group" << group_id;
    group_id_ = group_id;
    fixed_title_->setText(tr("Fixed Receivers (%1)").arg(0));
    geofencing_title_->setText(tr("Geo-Fencing Receivers (%1)").arg(0));
}

void TLMessageAlertRecever::closeEvent(QCloseEvent *event)
{
    BasicWidget::closeEvent(event);
    deleteLater();
}
