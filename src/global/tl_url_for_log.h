#pragma once

#include <QString>

class QUrl;

// A web address as the log may show it: without its query and user
// information, which can carry tokens and passwords. A server address as
// typed, with or without a scheme, is logged through it too.
QString UrlForLog(const QUrl &url);
QString UrlForLog(const QString &address);
