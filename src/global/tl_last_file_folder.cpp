#include "tl_last_file_folder.h"

QString LastFileFolder;
