#pragma once

#include <QString>

// Secrets kept between runs: in the desktop's secret service when one
// answers, else in a file only the user can read. Keys are plain names such
// as "ProxyServer/verify_info".
QString ReadSecret(const QString &key);
// False when neither place could keep it.
bool WriteSecret(const QString &key, const QString &secret);
