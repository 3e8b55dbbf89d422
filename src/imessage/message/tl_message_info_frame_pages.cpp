// The workspace's service pages: the web links, the roster event page, the
// shared map and the site or threat assessment.

#include "tl_message_info_frame.h"

#include "app_tables/tl_app_event_tables.h"
#include "message_web_view/tl_assess_web_channel.h"
#include "message_web_view/tl_message_assess_web.h"
#include "message_web_view/tl_message_map_share_web.h"
#include "tl_draw_red_dot.h"
#include "tl_log_line.h"
#include "tl_message_roster_frame.h"
#include "tl_message_web_info_frame.h"
#include "ui_main_tab_item.h"

#include <QStackedWidget>

namespace {

// The roster page's kinds: 1 refreshed for an event's start or end, 2 opened by the user.
constexpr int kRosterRefreshed = 1;
constexpr int kRosterOpened = 2;
// These name the type when the assessment list is asked for; an event record brings its own type
// instead.
constexpr int kSiteAssessment = 1;
constexpr int kThreatAssessment = 2;

} // namespace

// The view has to exist before onUpdataWebInfo, which returns at once without one. Links are
// rebuilt on each opening, so changes made meanwhile show up.
void TLMessageInfoFrame::onShowWebInfo()
{
    SelectTab(web_tab_);
    if (!web_view_)
        web_view_ = new TLMessageWebInfoFrame(this);
    onUpdataWebInfo();
    ShowView(nullptr, web_view_);
}

// The page is put in the stack before it is told what to load. The flag is passed on as given:
// onShowRoster sends true with an empty uuid, a roster bubble in the chat sends false with the
// event's uuid.
void TLMessageInfoFrame::onShowRosterEventType(QString uuid, bool is_checked)
{
    TL_LOG_INFO << "onShowRosterEventType:" << uuid;
    SelectTab(roster_tab_);
    if (!roster_view_)
        roster_view_ = new TLMessageRosterFrame(this);
    ShowView(nullptr, roster_view_);
    roster_view_->SetShowWebViewType(qint64(group_info_.group_id), kRosterOpened, uuid, is_checked);
}

// Creates and shows the page but loads nothing. Callers load right afterwards and rely on
// map_share_view_ being set by then.
void TLMessageInfoFrame::onShowMapShareUi()
{
    SelectTab(map_tab_);
    if (!map_share_view_)
        map_share_view_ = new TLMessageMapShareWeb(this);
    ShowView(nullptr, map_share_view_);
}

// Works like the map page: the assessment to load is chosen by the caller once the view exists.
void TLMessageInfoFrame::onShowAssessUi()
{
    SelectTab(threat_tab_);
    if (!assess_view_)
        assess_view_ = new TLMessageAssessWeb(this);
    ShowView(nullptr, assess_view_);
}

// The tab passes share id 0 and true, whereas onMapShareView passes the id of one share and false.
void TLMessageInfoFrame::onMapSharClicked()
{
    onShowMapShareUi();
    map_share_view_->LoadMapShare(qint64(group_info_.group_id), 0, true);
}

void TLMessageInfoFrame::onAssessSharClicked()
{
    onShowAssessUi();
    AssessmentLoadRequest request;
    request.group_id = qint64(group_info_.group_id);
    request.list = true;
    // The site switch wins when both are on: site 1 and threat 1 give type 1, site 0 and threat 1
    // give type 2.
    request.assessment_type = group_info_.site_assessment_switch != 0 ? kSiteAssessment : kThreatAssessment;
    assess_view_->LoadAssessment(request);
}

void TLMessageInfoFrame::onMapShareView(MapShareInfoStruct tag)
{
    onShowMapShareUi();
    map_share_view_->LoadMapShare(qint64(group_info_.group_id), tag.map_share_id, false);
}

// Takes any record with an assessment_id and an assessment_type, so start and close events share
// one path. The group comes from the workspace, not from the record.
template <typename Record>
void TLMessageInfoFrame::ShowAssessment(const Record &tag)
{
    onShowAssessUi();
    AssessmentLoadRequest request;
    request.group_id = qint64(group_info_.group_id);
    request.assessment_id = tag.assessment_id;
    request.list = false;
    request.assessment_type = tag.assessment_type;
    assess_view_->LoadAssessment(request);
}

void TLMessageInfoFrame::onAssessmentStartInfo(AssessmentStartInfoJsonStruct tag)
{
    ShowAssessment(tag);
}

void TLMessageInfoFrame::onAssessmentCloseInfo(AssessmentCloseInfoJsonStruct tag)
{
    ShowAssessment(tag);
}

// The tab goes along with the view, because without links there is no page left to open.
void TLMessageInfoFrame::onDeleteWebInfo()
{
    web_tab_->hide();
    DeleteView(web_view_);
}

void TLMessageInfoFrame::onDeleteRoster()
{
    // DeleteView stands first in the condition, so the page is removed whatever the rest yields.
    // The user is moved to the chat only if the roster tab is still the selected one; on another
    // tab they stay put.
    if (DeleteView(roster_view_) && notice_frame_ && roster_tab_->IsSelected())
        onShowchat();
}

void TLMessageInfoFrame::onDeleteMapShare()
{
    DeleteView(map_share_view_);
}

void TLMessageInfoFrame::onDeleteAssess()
{
    DeleteView(assess_view_);
}

// Clears and refills the whole list, so links dropped from the settings disappear and none is
// added twice. Without a view nothing is lost, since onShowWebInfo fills it when opened.
void TLMessageInfoFrame::onUpdataWebInfo()
{
    if (!web_view_)
        return;
    web_view_->ClearWebItems();
    for (const PrivateWebSettingInfo &link : group_info_.private_web_setting) {
        WebLinkInfo info;
        info.group_id = qint64(group_info_.group_id);
        info.title = link.title;
        info.caption = link.caption;
        info.icon_url = link.icon_url;
        info.icon_path = link.icon_path;
        info.web_url = link.web_url;
        info.order = link.order;
        info.use_token = qint8(link.use_token);
        web_view_->AddWebItem(info);
    }
}

// The badge is set in any case, but the page is reloaded only while the roster tab is selected;
// opening it later loads it anyway.
void TLMessageInfoFrame::onRosterEventStartProcess()
{
    roster_badge_->SetCount(-1);
    if (roster_view_ && roster_tab_->IsSelected()) {
        TL_LOG_INFO << "onRosterEventStartProcess: page refreshed" << group_info_.group_id;
        roster_view_->SetShowWebViewType(qint64(group_info_.group_id), kRosterRefreshed, QString(), true);
    }
}

void TLMessageInfoFrame::onRosterEventCloseProcess()
{
    TL_LOG_INFO << "onRosterEventCloseProcess" << group_info_.group_id;
    roster_badge_->SetCount(0);
    // Unlike at the start, an existing page is refreshed even behind another tab.
    if (roster_view_)
        roster_view_->SetShowWebViewType(qint64(group_info_.group_id), kRosterRefreshed, QString(), true);
}
