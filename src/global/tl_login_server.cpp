/*
 * Keeps the shared server host, empty until set, beside the compiled-in default.
 */
#include "tl_login_server.h"

QString CurrentServerHost;

QString DefaultLoginServerHost()
{
    return QStringLiteral(TL_DEFAULT_LOGIN_HOST);
}
