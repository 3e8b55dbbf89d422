/*
 * Hands every caller the same relay object, created once even when first calls come from several
 * threads.
 */
#include "tl_channel_list_updata.h"

TLChannelListUpdata *TLChannelListUpdata::GetInstance()
{
    static TLChannelListUpdata *instance = new TLChannelListUpdata;
    return instance;
}
