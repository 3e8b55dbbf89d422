/*
 * Publishes the current size of PendingJoinRequests through one shared object that is created on
 * first use.
 */
#include "tl_safety_unread.h"

#include "app_tables/tl_app_event_tables.h"

TLSafetyUnread *TLSafetyUnread::GetInstance()
{
    static TLSafetyUnread *instance = new TLSafetyUnread;
    return instance;
}

void TLSafetyUnread::EmitUnreadSubscription()
{
    emit GetInstance()->SigUnreadSubscription(PendingJoinRequests.size());
}
