#include "tl_saved_login_input.h"

SavedLoginInputRecord SavedLoginInput;
