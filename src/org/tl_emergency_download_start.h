#pragma once

// How the "Network unavailable" notice of a sync bar's click is shown.
enum class OfflineNotice { NonModal, Modal };

// What a sync bar's click does before an emergency-data download: the
// download guide unless the user asked never to be reminded, and the
// "Network unavailable" notice when offline. True when the download may go.
bool MayStartEmergencyDownload(OfflineNotice notice);
