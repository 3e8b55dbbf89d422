/*
 * Enters the conversation's record structs into Qt's meta-type system at run time, so that queued
 * signal and slot connections can look them up by name and copy them into events. The one public
 * function runs the private list of registrations through the initialiser of a function-local
 * static, which is what limits it to a single run. It has to be called before the first connection
 * or emission that relies on one of these names.
 */
#include "records/tl_conversation_record_types.h"

#include "records/tl_conversation_records.h"
#include "records/tl_notice_embedded_records.h"
#include "records/tl_notice_report_records.h"

#include <QMetaType>

namespace {

// The string in a line has to match the type's spelling in the signal signatures, because Qt finds
// a queued argument by that name. Q_DECLARE_METATYPE in the record headers makes a type known to
// templates at compile time; the calls here add the name at run time.
void registerOnce()
{
    qRegisterMetaType<ResendMsgInfoStruct>("ResendMsgInfoStruct");
    qRegisterMetaType<ResendMideaStruct>("ResendMideaStruct");
    qRegisterMetaType<ReSendLocationStruct>("ReSendLocationStruct");
    qRegisterMetaType<ResendEmailStruct>("ResendEmailStruct");
    qRegisterMetaType<ResendSMSStruct>("ResendSMSStruct");
    qRegisterMetaType<ResendReleasePanicStruct>("ResendReleasePanicStruct");
    // AlertSendScopeInfo has no line of its own: it travels as a member of this record and is
    // copied with it, which needs no registration.
    qRegisterMetaType<ResendAlertStruct>("ResendAlertStruct");
    qRegisterMetaType<ResendReleaseAlertStruct>("ResendReleaseAlertStruct");
    qRegisterMetaType<ResendNewAndCalendarStruct>("ResendNewAndCalendarStruct");
    qRegisterMetaType<ResendE911MessageInfo>("ResendE911MessageInfo");
    qRegisterMetaType<MediaPlayInfo>("MediaPlayInfo");
    qRegisterMetaType<ForwardMediaNotice>("ForwardMediaNotice");
    qRegisterMetaType<NoticeToForwardStruct>("NoticeToForwardStruct");
    qRegisterMetaType<NewCalendarInfoStruct>("NewCalendarInfoStruct");
    qRegisterMetaType<ClearWidgetNotice>("ClearWidgetNotice");
    qRegisterMetaType<AlertLocationListStruct>("AlertLocationListStruct");
    qRegisterMetaType<MessageE911Info>("MessageE911Info");
    qRegisterMetaType<TaskmStartInfoJsonStruct>("TaskmStartInfoJsonStruct");
    qRegisterMetaType<TaskmTaskStatusSubmitInfoJsonStruct>("TaskmTaskStatusSubmitInfoJsonStruct");
    qRegisterMetaType<TaskmCloseInfoJsonStruct>("TaskmCloseInfoJsonStruct");
    qRegisterMetaType<TaskmTaskAssigneeEditInfoJsonStruct>("TaskmTaskAssigneeEditInfoJsonStruct");
    qRegisterMetaType<TaskmPreviousTaskCompletedInfoJsonStruct>("TaskmPreviousTaskCompletedInfoJsonStruct");
    qRegisterMetaType<MapShareInfoStruct>("MapShareInfoStruct");
    qRegisterMetaType<AssessmentStartInfoJsonStruct>("AssessmentStartInfoJsonStruct");
    qRegisterMetaType<AssessmentCloseInfoJsonStruct>("AssessmentCloseInfoJsonStruct");
    qRegisterMetaType<TipOrBullyReportNewInfoStruct>("TipOrBullyReportNewInfoStruct");
    qRegisterMetaType<TipOrBullyReportCloseInfoStruct>("TipOrBullyReportCloseInfoStruct");
    qRegisterMetaType<TipOrBullyReportOpenInfoStruct>("TipOrBullyReportOpenInfoStruct");
    qRegisterMetaType<TipOrBullyReportCommentInfoStruct>("TipOrBullyReportCommentInfoStruct");
    qRegisterMetaType<TipOrBullyReportForwardFromInfoStruct>("TipOrBullyReportForwardFromInfoStruct");
    qRegisterMetaType<TipOrBullyReportForwardToInfoStruct>("TipOrBullyReportForwardToInfoStruct");
    qRegisterMetaType<TipOrBullyReportEscalationFromInfoStruct>("TipOrBullyReportEscalationFromInfoStruct");
}

} // namespace

// registerOnce() returns nothing, so the comma expression runs it and then yields true as the
// value for the static. C++ runs the initialiser of a local static once, even when several threads
// arrive together, and the others wait until it has finished. The cast to void marks the variable
// as used.
void registerConversationRecordTypes()
{
    // The news post travels in the bridge's own signals and is registered there.
    static const bool registered = (registerOnce(), true);
    (void)registered;
}
