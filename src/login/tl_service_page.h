#pragma once

#include <QString>

class QUrl;

// Opens one of the service's pages (help, terms, privacy, sign-on) in the
// browser, only when it is an http or https address with a host; anything
// else is logged and ignored. Returns whether the browser was asked.
bool OpenServicePage(const QUrl &url);
