#pragma once

#include <QByteArray>
#include <QSet>

#include <functional>

class QObject;

// Whether the machine reaches the internet, told to `answered` later on the
// context's thread; the caller's thread never waits for the answer.
// NetworkManager is asked where it runs and knows: only its full
// connectivity counts (a captive portal or a network without a way out does
// not). Where it does not know, a default route out of the machine, IPv4 or
// IPv6, on a link that runs, counts. Nothing is told once the context is gone.
void AskInternetConnected(QObject *context, std::function<void(bool)> answered);

// Whether the kernel's routing tables, in the text of /proc/net/route and
// /proc/net/ipv6_route, hold a default route that is up, other than the
// loop-back's and the refusing kind, on one of the running links named.
bool HasDefaultRoute(const QByteArray &ipv4Routes, const QByteArray &ipv6Routes, const QSet<QByteArray> &runningLinks);
