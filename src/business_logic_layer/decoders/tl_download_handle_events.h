#pragma once

#include <QtGlobal>

// Replies of the requests that return a transfer handle or a plain result
// instead of a sequence id. A download's `http_id` comes back in its progress
// and status events.

// The organisation and special notice downloads keep signed handles.
bool decodeHttpId(const char *json, qint64 *httpId);
// The notice, save-as and logo downloads keep unsigned ones.
bool decodeHttpId(const char *json, quint64 *httpId);
// Read at 64 bits like a download's, so the handle matches its status event.
bool decodeSubmitHttpDataId(const char *json, qint64 *httpId);
bool decodeStatisticReqResult(const char *json, int *reqResult);
