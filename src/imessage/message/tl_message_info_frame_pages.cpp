// The workspace's service pages: the web links, the roster event page, the
// shared map and the site or threat assessment.

#include "tl_message_info_frame.h"

#include "tl_draw_red_dot.h"
#include "tl_log_line.h"
#include "ui_main_tab_item.h"

void TLMessageInfoFrame::onShowWebInfo()
{
    SelectTab(web_tab_);
}

void TLMessageInfoFrame::onShowRosterEventType(QString uuid, bool is_checked)
{
    TL_LOG_INFO << "onShowRosterEventType:" << uuid << is_checked;
    SelectTab(roster_tab_);
}

void TLMessageInfoFrame::onShowMapShareUi()
{
    SelectTab(map_tab_);
}

void TLMessageInfoFrame::onShowAssessUi()
{
    SelectTab(threat_tab_);
}

void TLMessageInfoFrame::onMapSharClicked()
{
    onShowMapShareUi();
}

void TLMessageInfoFrame::onAssessSharClicked()
{
    onShowAssessUi();
}

void TLMessageInfoFrame::onMapShareView(MapShareInfoStruct tag)
{
    TL_LOG_INFO << "onMapShareView:" << tag.map_share_id;
    onShowMapShareUi();
}

void TLMessageInfoFrame::onAssessmentStartInfo(AssessmentStartInfoJsonStruct tag)
{
    TL_LOG_INFO << "onAssessmentStartInfo:" << tag.assessment_id;
    onShowAssessUi();
}

void TLMessageInfoFrame::onAssessmentCloseInfo(AssessmentCloseInfoJsonStruct tag)
{
    TL_LOG_INFO << "onAssessmentCloseInfo:" << tag.assessment_id;
    onShowAssessUi();
}

void TLMessageInfoFrame::onDeleteWebInfo()
{
    web_tab_->hide();
}

void TLMessageInfoFrame::onDeleteRoster()
{
}

void TLMessageInfoFrame::onDeleteMapShare()
{
}

void TLMessageInfoFrame::onDeleteAssess()
{
}

void TLMessageInfoFrame::onUpdataWebInfo()
{
}

void TLMessageInfoFrame::onRosterEventStartProcess()
{
    roster_badge_->SetCount(-1);
}

void TLMessageInfoFrame::onRosterEventCloseProcess()
{
    TL_LOG_INFO << "onRosterEventCloseProcess" << group_info_.group_id;
    roster_badge_->SetCount(0);
}
