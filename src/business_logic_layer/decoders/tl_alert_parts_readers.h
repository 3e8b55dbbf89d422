#pragma once

#include "tl_alert_parts_records.h"
#include "records/tl_notice_embedded_records.h"

class TLJsonReader;

// Readers of the parts an alert carries, shared by every text that holds
// an alert: its locations, the groups it was escalated to, and its
// broadcast and fast-alert parts.

void readAlertLocation(const TLJsonReader &r, AlertLocationInfoStruct *location);
void readEscalationGroup(const TLJsonReader &r, EscalationGroupInfo *group);
// Appends the untested arrays "alert_location_json" and "escalation_groups".
void appendAlertLocationsAndEscalations(const TLJsonReader &alert, QList<AlertLocationInfoStruct> *locations,
                                        QList<EscalationGroupInfo> *escalations);
// False when "alert_scope" is not an array; the keys before it are written.
bool readBroadcastAlertObj(const TLJsonReader &r, BroadcastAlertObjStruct *part);
// False when "fast_alert_group_list" is not an array. Only a JSON true
// counts as a wanted pop-up here.
bool readFastAlertObj(const TLJsonReader &r, FastAlertObjStruct *part);
