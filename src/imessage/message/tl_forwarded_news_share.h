#pragma once

#include "decoders/tl_forwarded_news_calendar_events.h"
#include "decoders/tl_safety_channel_events.h"

// The news item a forwarded-news event carries, as a notice's row shows it.
CallbackSafetyNewsInfoStructOut ForwardedNewsShare(const CallbackForwardNewsInfoStructOut &tag);
