#include "tl_vip_sound_getters.h"

#include "tl_list_getters.h"

bool decodeBllGetVipCustomAlertSoundStructOut(const char *json, QList<VipCustomAlertSoundInfo> *out)
{
    return decodeListReply(json, out, "vip_alert_sound_arr", ListKey::AnyValue,
                           [](const TLJsonReader &r, VipCustomAlertSoundInfo *sound) {
                               sound->sound_name = r.toString("sound_name");
                               sound->sound_file_path = r.toString("sound_file_path");
                           });
}
