/*
 * Keeps one replaceable callback that supplies the advertised version and address, clearing both
 * outputs first so old values never survive.
 */
#include "tl_client_version_source.h"

namespace {

ClientVersionSource &Source()
{
    static ClientVersionSource source;
    return source;
}

} // namespace

void SetClientVersionSource(ClientVersionSource source)
{
    Source() = std::move(source);
}

void AdvertisedClientVersion(QString *versionName, QString *url)
{
    versionName->clear();
    url->clear();
    if (Source())
        Source()(versionName, url);
}
