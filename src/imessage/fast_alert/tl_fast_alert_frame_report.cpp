// The fast alert window's Report tab: a report type opens its form in one of
// the user's groups in the messaging window, through the "Report To" page
// when the type is offered in several groups.
#include "tl_fast_alert_frame.h"

#include "message/tl_message_frame.h"
#include "tl_fast_report_group_list.h"
#include "tl_log_line.h"

namespace {

FastAlertReportTypeInfoStructOut HandOverRecord(const QString &reportType, qint64 groupId, const QString &groupName)
{
    FastAlertReportTypeInfoStructOut record;
    record.report_type_name = reportType;
    record.group_id = groupId;
    record.group_name = groupName;
    return record;
}

} // namespace

void TLFastAlertFrame::onReportItemClicked(QString report_type)
{
    const QString key = report_type.toLower();
    if (!report_types_.contains(key))
        return;
    const FastAlertReportInfoStructOut type = report_types_.value(key);
    if (type.report_groups.size() == 1) {
        const FastAlertReportTypeInfoStructOut &group = type.report_groups.first();
        HandOverReport(HandOverRecord(type.report_type_name, group.group_id, group.group_name));
        return;
    }
    if (!report_to_page_) {
        report_to_page_ = new TLFastReportGroupList(this);
        connect(report_to_page_, &TLFastReportGroupList::SigBackFastAlertFrame, this,
                &TLFastAlertFrame::onReportGroupListBack);
        connect(report_to_page_, &TLFastReportGroupList::SigReprtType, this, &TLFastAlertFrame::onReportGroupListNext);
        outer_pages_->addWidget(report_to_page_);
    }
    outer_pages_->setCurrentWidget(report_to_page_);
    SetTitle(tr("Report To"));
    report_to_page_->SetReportType(type);
}

void TLFastAlertFrame::onReportGroupListNext()
{
    if (!report_to_page_)
        return;
    const FastAlertReportTypeInfoStructOut chosen = report_to_page_->GetCheckedReportType();
    // Next waits for a choice; a record without a group is never handed over.
    if (chosen.group_id == 0)
        return;
    HandOverReport(HandOverRecord(chosen.report_type_name, chosen.group_id, chosen.group_name));
}

void TLFastAlertFrame::onReportGroupListBack()
{
    ShowMainPage();
}

void TLFastAlertFrame::HandOverReport(const FastAlertReportTypeInfoStructOut &record)
{
    TL_LOG_INFO << "fast report" << record.report_type_name << "in group" << record.group_id;
    GetUnInstance();
    TLMessageFrame *messages = TLMessageFrame::getInstance();
    messages->showNormal();
    messages->activateWindow();
    messages->onAddGroup(qulonglong(record.group_id), record.group_name, 1);
    messages->ShowNewReportType(record);
}
