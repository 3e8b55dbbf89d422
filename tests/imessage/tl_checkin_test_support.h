#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

// The demo's check-in groups and people.
namespace checkin_demo {

constexpr qint64 kFrontOffice = 810001;   // no check-ins
constexpr qint64 kSafetyTeam = 810002;    // alex.moreno manages it
constexpr qint64 kGrade5 = 810003;        // alex.moreno is a plain member
constexpr qint64 kMorningHeadcount = 930001;
constexpr qint64 kEvacuationDrill = 930002; // ended
constexpr qint64 kSafe = 931001;
constexpr qint64 kNeedHelp = 931002; // asks for the follow-up form
constexpr qint64 kAlex = 100001;
constexpr qint64 kPriya = 100003;

// A check-in of the stand-in's data, with the options Yes (order 0) and No.
inline QJsonObject CheckIn(qint64 group, qint64 id, const QString &subject, bool ongoing,
                           const QJsonArray &reports = QJsonArray())
{
    const QJsonArray options{QJsonObject{{"check_in_option_id", QJsonValue(id * 10 + 1)},
                                         {"check_in_option", "Yes"},
                                         {"check_in_option_order", 0}},
                             QJsonObject{{"check_in_option_id", QJsonValue(id * 10 + 2)},
                                         {"check_in_option", "No"},
                                         {"check_in_option_order", 1}}};
    return QJsonObject{{"group_id", QJsonValue(group)},
                       {"check_in_id", QJsonValue(id)},
                       {"subject", subject},
                       {"sender_user_id", QJsonValue(kAlex)},
                       {"sender_name", "Alex Moreno"},
                       {"start_time", QJsonValue(qint64(1709820309000))},
                       {"end_time", QJsonValue(qint64(ongoing ? 0 : 1709823909000))},
                       {"options", options},
                       {"reports", reports}};
}

inline void ReplaceCheckIns(CorvaneStandIn &standIn, const QJsonArray &checkIns)
{
    standIn.control(QJsonObject{{"op", "checkins.replace"}, {"checkins", checkIns}});
}

inline void RestoreDemoCheckIns(CorvaneStandIn &standIn)
{
    standIn.control(QJsonObject{{"op", "checkins.demo"}});
}

// Starts the bridge on a fresh data folder and signs alex.moreno in.
inline bool StartSession(CorvaneStandIn &standIn, QTemporaryDir &data, BLLController **controller)
{
    if (!standIn.isLoaded())
        return false;
    *controller = BLLController::GetInstance();
    BllTLLogicInitStructIn init;
    init.file_path = data.path();
    return (*controller)->BllTLLogicInit(init) == 0 && signInAsDemoUser(*controller);
}

} // namespace checkin_demo
