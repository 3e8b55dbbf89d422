/*
 * Makes the settings record known to Qt by name at run time.
 */
#include "tl_map_setting_type.h"

void RegisterMapSettingType()
{
    qRegisterMetaType<MapSettingType>("MapSettingType");
}
