#pragma once

#include "tl_corvane_stand_in.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// The slots of the callback table the sign-in tests feed.
constexpr int kRegisterUrlUpdateSlot = 0;
constexpr int kRequestTimeoutSlot = 7;
constexpr int kUserAuthStateSlot = 9;

inline QString compactJson(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

inline QJsonObject authStateEvent(const QJsonObject &state)
{
    return QJsonObject{{"slot", kUserAuthStateSlot}, {"text", compactJson(state)}};
}

// The next request of the export is answered with these authentication states
// instead of the stand-in's own outcome.
inline void scriptAuthStates(CorvaneStandIn &standIn, const QString &exportName, const QList<QJsonObject> &states)
{
    QJsonArray events;
    for (const QJsonObject &state : states)
        events.append(authStateEvent(state));
    standIn.scriptEvents(exportName, events);
}

