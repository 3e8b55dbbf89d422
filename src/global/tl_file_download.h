#pragma once

#include <QNetworkRequest>

class QNetworkReply;
class QUrl;

// The GET of a file: over https with TLS 1.2 or later and the server's
// certificate verified; redirects followed only to an address as safe as
// the one they leave, and only a few of them.
QNetworkRequest FileDownloadRequest(const QUrl &address);

// Whether the reply brought the file: no error and a success status. A
// redirect not followed brings a page of its own, not the file.
bool ReplyBroughtFile(const QNetworkReply *reply);
