#pragma once

#include <QString>

// Where the client keeps its settings and logs.
void SetAppDataPath(const QString &folder);
QString GetAppDataPath();
QString GetGlobalUserIniPath();
// The signed-in account's settings; empty when there is no usable account, so
// that an account's values never land in the client-wide file.
QString GetUserIniPath();
QString GetLogDirPath();

// The folder name an account's files live under: the account itself when it
// is made of ordinary characters, else percent-encoded; empty for an empty account.
QString AccountFolderName(const QString &account);
