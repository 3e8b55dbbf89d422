#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

// The address of one of the service's pages: the base with the pairs added
// to its query in the order given, each value percent-encoded whole ("?"
// only when the base has no query yet). Empty unless the base is an https
// address with a host, as the pages carry the session token.
QUrl ServicePageAddress(const QString &base, const QList<QPair<QString, QString>> &pairs);
