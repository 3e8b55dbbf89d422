#pragma once

#include <QString>

// What every view tells the user of a chosen or recorded file it cannot read.
QString UnreadableFileText();
