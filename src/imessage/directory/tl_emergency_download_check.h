#pragma once

// Before a download of emergency data that the user started by hand: opens
// the download guide unless the user chose never to be reminded, then, when
// offline, tells the user (in a modal box, or one that does not wait) and
// returns false; true when the download may go out.
enum class OfflineNotice { Modal, NonBlocking };
bool PrepareEmergencyDataDownload(OfflineNotice notice);
