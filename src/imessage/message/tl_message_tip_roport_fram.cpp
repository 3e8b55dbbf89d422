#include "tl_message_tip_roport_fram.h"

#include "tl_log_line.h"

#include <QLabel>
#include <QVBoxLayout>

// The tip list and the report pages come with the tips; until then the
// page names what it was asked to show.
TLMessageTipRoportFram::TLMessageTipRoportFram(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , title_(new QLabel(this))
{
    title_->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title_);
}

TLMessageTipRoportFram::~TLMessageTipRoportFram() = default;

void TLMessageTipRoportFram::NewCreatReportType(const FastAlertReportTypeInfoStructOut &)
{
    TL_LOG_INFO << "TLMessageTipRoportFram::NewCreatReportType";
}

void TLMessageTipRoportFram::InitTipListFrame()
{
    title_->setText(tr("Reports"));
}

void TLMessageTipRoportFram::UpdateTipListGroupInfo()
{
    TL_LOG_INFO << "TLMessageTipRoportFram::UpdateTipListGroupInfo" << group_info_.group_id;
}

void TLMessageTipRoportFram::onShowTipListFrame()
{
    title_->setText(tr("Reports"));
}

void TLMessageTipRoportFram::onSetReportUiVisibel(bool visible)
{
    title_->setVisible(visible);
}

void TLMessageTipRoportFram::onShowUIMessageSendingBox()
{
    sending_box_shown_ = true;
}

void TLMessageTipRoportFram::onCloseUIMessageSendingBox()
{
    sending_box_shown_ = false;
}

void TLMessageTipRoportFram::ShowReportDetails(const BllCallbackReportDetailsResStructOut &details)
{
    TL_LOG_INFO << "TLMessageTipRoportFram::ShowReportDetails" << details.group_id << details.report_id;
    title_->setText(details.spare_text);
}
