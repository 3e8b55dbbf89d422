#pragma once

#include <QString>

// The client's own build; the short form drops the build number.
inline QString ClientBuildVersion()
{
    return QStringLiteral("6.4.0.10409");
}

inline QString ClientShortVersion()
{
    const QString build = ClientBuildVersion();
    return build.left(build.lastIndexOf(QLatin1Char('.')));
}
