#include "tl_media_busy_state.h"

int MediaBusyState = 0;
