#pragma once

#include <QString>

#include <functional>

// The client version the service advertised last, as the application object
// keeps it; the feature views ask here, below the application object.
using ClientVersionSource = std::function<void(QString *versionName, QString *url)>;
void SetClientVersionSource(ClientVersionSource source);
// Empty values while no source is installed.
void AdvertisedClientVersion(QString *versionName, QString *url);
