#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_corvane_stand_in.h"
#include "tl_queue_handled.h"
#include "tl_demo_sign_in.h"
#include "tl_slow_wait.h"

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

// A roster member of the stand-in's data.
inline QJsonObject RosterMember(qint64 id, const QString &name, int type = 0)
{
    return QJsonObject{{"member_id", QJsonValue(id)}, {"member_name", name}, {"member_type", type}};
}

// The check-ins with the group's members who are asked to answer them:
// the ones listed, then `generated` members "Member 0001"... from id 500001.
inline void ReplaceCheckInsAndRoster(CorvaneStandIn &standIn, const QJsonArray &checkIns, qint64 group,
                                     const QJsonArray &members, int generated = 0)
{
    const QJsonObject roster{{"group_id", QJsonValue(group)},
                             {"members", members},
                             {"generated", QJsonObject{{"count", generated}, {"first_id", 500001}, {"name", "Member"}}}};
    standIn.control(QJsonObject{{"op", "checkins.replace"}, {"checkins", checkIns}, {"rosters", QJsonArray{roster}}});
}

// A stored report of a member.
inline QJsonObject Report(qint64 user, const QString &name, qint64 option, const QString &comment = QString(),
                          qint64 by = 0, const QString &byName = QString())
{
    return QJsonObject{{"user_id", QJsonValue(user)},
                       {"user_name", name},
                       {"check_in_option_id", QJsonValue(option)},
                       {"comment", comment},
                       {"report_time", QJsonValue(qint64(1709820309000))},
                       {"report_by_user_id", QJsonValue(by ? by : user)},
                       {"report_by_user_name", byName.isEmpty() ? name : byName}};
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

// What the check-in tests share: the stand-in, a data folder and the bridge
// with alex.moreno signed in (initTestCase calls StartSession).
class CheckinSession : public QObject
{
protected:
    CorvaneStandIn stand_in_;
    QTemporaryDir data_;
    BLLController *controller_ = nullptr;

    QList<QJsonObject> Requests(const QString &exportName) { return requestsOf(stand_in_, exportName); }

    MessageGroupStateInfoStruct Group(qint64 id)
    {
        MessageGroupStateInfoStruct group;
        controller_->BllGetNoticeGroupStateInfo(static_cast<quint64>(id), &group);
        return group;
    }
};

} // namespace checkin_demo

#include "tl_basic_button.h"
#include "tl_message_box_modal.h"
#include "tl_text_highly_adaptive.h"

#include <QApplication>

// "title: text" of the boxes the view shows; they are closed.
inline QStringList TakeBoxesOf(QWidget *view)
{
    QStringList seen;
    for (UI_MessageBoxModal *box : view->findChildren<UI_MessageBoxModal *>()) {
        if (!box->isVisible())
            continue;
        QString text;
        for (const TLTextHighlyAdaptive *part : box->findChildren<TLTextHighlyAdaptive *>())
            text += part->toPlainText();
        seen << box->windowTitle() + QStringLiteral(": ") + text;
        box->hide();
        box->deleteLater();
    }
    return seen;
}

// The boxes once at least one is shown (none within the bound: empty).
inline QStringList WaitForBoxesOf(QWidget *view)
{
    QStringList seen;
    (void)QTest::qWaitFor(
        [&] {
            seen = TakeBoxesOf(view);
            return !seen.isEmpty();
        },
        kSlowWaitMs);
    return seen;
}

// Accepts the confirmation shown now; its "title: text", or empty when none
// is shown. html, when given, receives the text as markup.
inline QString AcceptShownConfirmation(QString *html = nullptr)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<UI_MessageBoxModal *>(window);
        if (!box || !box->isVisible() || !box->OkButton())
            continue;
        const auto *view = box->findChild<TLTextHighlyAdaptive *>();
        const QString seen = box->windowTitle() + QStringLiteral(": ") + (view ? view->toPlainText() : QString());
        if (html && view)
            *html = view->toHtml();
        box->OkButton()->click();
        return seen;
    }
    return QString();
}
