/*
 * Copies the paths of downloaded pictures into the record of a news or calendar post, choosing the
 * field by the post's type. Some empty paths leave the old value alone and others overwrite it,
 * depending on type and field.
 */
#include "tl_post_downloaded_images.h"

void ApplyDownloadedImages(CallbackSafetyNewsInfoStructOut *news, const CallbackDownloadNewsImageStructOut &images)
{
    if (!images.cp_creator_image_path.isEmpty())
        news->cp_creator_image_path = images.cp_creator_image_path;
    switch (news->news_type) {
    // Both empty means there is nothing new, so the known preview stays. An address without a path
    // clears it.
    case 1:
        if (!images.preview_image_path.isEmpty() || !images.preview_image_url.isEmpty())
            news->preview_image_path = images.preview_image_path;
        break;
    case 2:
        news->media_image_path = images.media_image_path;
        break;
    case 3:
        news->preview_image_path = images.preview_image_path;
        break;
    default:
        break;
    }
    // first() needs a non-empty list, so a logo for a post without sponsors is dropped.
    if (!images.sponsor_logo_path.isEmpty() && !news->sponsors.isEmpty())
        news->sponsors.first().sponsor_logo_path = images.sponsor_logo_path;
}

void ApplyDownloadedImages(NewCalendarInfoStruct *calendar, const CallbackDownloadCalendarImageStructOut &images)
{
    switch (calendar->calendar_type) {
    case 1:
        // Only the path counts here; type 3 below takes over an empty one too.
        if (!images.top_image_path.isEmpty())
            calendar->top_image_path = images.top_image_path;
        break;
    case 2:
        calendar->media_image_path = images.media_image_path;
        break;
    case 3:
        calendar->top_image_path = images.top_image_path;
        break;
    default:
        break;
    }
    if (!images.sponsor_logo_path.isEmpty())
        calendar->sponsor_logo_path = images.sponsor_logo_path;
}
