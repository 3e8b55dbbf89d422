#pragma once

#include "decoders/tl_forwarded_news_calendar_events.h"
#include "decoders/tl_safety_channel_events.h"

// A post's record takes the pictures the library downloaded for it, so that
// whatever shows or shares it later has them.
void ApplyDownloadedImages(CallbackSafetyNewsInfoStructOut *news, const CallbackDownloadNewsImageStructOut &images);
void ApplyDownloadedImages(NewCalendarInfoStruct *calendar, const CallbackDownloadCalendarImageStructOut &images);
