/*
 * Stacks the header, content and loading areas of the closed reports page and asks for the report
 * data again when a tip of its own group is updated.
 */
#include "tl_message_tip_close_view.h"

#include "bridge/tl_bllcontroller.h"

#include <QStackedWidget>
#include <QVBoxLayout>

TLMessageTipCloseView::TLMessageTipCloseView(QWidget *parent)
    : TLTipReportTabsPage(parent, false)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(header_bar);
    layout->addWidget(content_stack, 1);
    layout->addWidget(loading_area, 1);
    // Queued, so the slot runs from this widget's event loop and not inside the controller's emit.
    connect(BLLController::GetInstance(), &BLLController::SigCallbackTipUpdateInfo, this,
            &TLMessageTipCloseView::onSigCallbackTipUpdateInfo, Qt::QueuedConnection);
}

TLMessageTipCloseView::~TLMessageTipCloseView() = default;

void TLMessageTipCloseView::onSigCallbackTipUpdateInfo(CallbackTipUpdateInfoStructOut info)
{
    if (info.group_id == report.group_id)
        onGetTipReportProcessInfo();
}
