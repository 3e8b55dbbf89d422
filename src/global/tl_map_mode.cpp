/*
 * Holds the shared map mode, 0 until other code sets it.
 */
#include "tl_map_mode.h"

int MapMode = 0;
