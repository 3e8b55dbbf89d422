#include "tl_current_day.h"

namespace {

QString g_currentDay;

} // namespace

void SetCurrentDayText(const QString &day)
{
    g_currentDay = day;
}

QString GetCurrentDayText()
{
    return g_currentDay;
}
