#include "records/tl_alert_send_records.h"

namespace {

void registerOnce()
{
    qRegisterMetaType<AlertScopeInfo>("AlertScopeInfo");
    qRegisterMetaType<BllV50AlertSendStruct>("BllV50AlertSendStruct");
    qRegisterMetaType<AlertSendBoxStruct>("AlertSendBoxStruct");
    qRegisterMetaType<AlertGroupItem>("AlertGroupItem");
    qRegisterMetaType<AlertListItemStruct>("AlertListItemStruct");
    qRegisterMetaType<AlertListReleaseInfoStruct>("AlertListReleaseInfoStruct");
    qRegisterMetaType<AlertReportParamStruct>("AlertReportParamStruct");
}

} // namespace

void registerAlertSendRecordTypes()
{
    static const bool registered = (registerOnce(), true);
    (void)registered;
}
