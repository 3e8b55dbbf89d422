/*
 * Shows a group's members on a web map page, either all together or one being followed. track_key_
 * decides which: onUpdataMapInfo is the common redraw and sends the followed person when a key is
 * set, otherwise everyone with a position. onLoadingMap creates the page, and until it reports its
 * load no member is sent. The page reports its own settings back through the bridge; they are kept
 * in settings_ and sent to it again by onMapLoadSuccess.
 */
#include "tl_group_map.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"
#include "tl_map_page.h"
#include "tl_web_channel.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// A member has no position while both coordinates are 0, or both 255.
bool HasPosition(const TrackedMemberInfo &person)
{
    // Both values must be 0 together: a member on the equator at longitude 30 does have a
    // position.
    const bool none = person.longitude == 0 && person.latitude == 0;
    const bool lost = person.longitude == 255 && person.latitude == 255;
    return !none && !lost;
}

bool AtOrigin(const TrackedMemberInfo &person)
{
    return person.longitude == 0 && person.latitude == 0;
}

QString MarkerPicture(int location_state)
{
    switch (location_state) {
    case 3:
        return QStringLiteral("red.png");
    case 1:
        return QStringLiteral("gray.png");
    case 2:
        return QStringLiteral("yellow.png");
    // Other states, 0 among them, give an empty picture name.
    default:
        return QString();
    }
}

// Only texts of the forms the page reports reach the page again.
bool IsPageMapType(const QString &type)
{
    // The type is placed between quotes in a script call; since no quote passes this form, the
    // text cannot end the argument early.
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9_-]{1,32}$"));
    return form.match(type).hasMatch();
}

bool IsPageCentre(const QString &centre)
{
    // The centre goes into the call without quotes and has to read as two numbers: "31.23, 121.47"
    // passes, "31.23" alone does not.
    static const QRegularExpression form(QStringLiteral("^-?\\d+(\\.\\d+)?\\s*,\\s*-?\\d+(\\.\\d+)?$"));
    return form.match(centre).hasMatch();
}

QString Flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

TLGroupMap::TLGroupMap(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
    RegisterMapSettingType();
    auto *panel = new BasicDpiAwareWidget<QWidget>(this);
    panel_layout_ = new QVBoxLayout(panel);
    panel_layout_->setSpacing(0);
    panel_layout_->setContentsMargins(0, 0, 0, 0);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
}

TLGroupMap::~TLGroupMap() = default;

QString TLGroupMap::PersonKey(qint64 group_id, quint64 sender_id)
{
    // Group 12 and sender 345 give "12345". Lookups in people_ use this text, so whatever fills
    // people_ must build its keys the same way.
    return QStringLiteral("%1%2").arg(group_id).arg(sender_id);
}

// Only sets up the follow; the next onUpdataMapInfo draws it. The status 2 goes out with one
// showOne call, after which onTrackPersonalProcess puts it back to 1.
void TLGroupMap::FollowHandedOverPerson(const QString &track_key)
{
    if (!track_key.isEmpty())
        show_one_panic_status_ = 2;
    track_key_ = track_key;
}

void TLGroupMap::onLoadingMap()
{
    LogLoading(page_ == nullptr);
    // The page is created once; a repeated call only logs.
    if (page_)
        return;
    page_ = CreateMapPage(this);
    JsInteraction *bridge = page_->Bridge();
    connect(bridge, &JsInteraction::SigMapLoadSuccess, this, &TLGroupMap::onMapLoadSuccess);
    connect(bridge, &JsInteraction::SigGoToShowOnePerson, this, &TLGroupMap::ongoToShowOnePerson);
    connect(bridge, &JsInteraction::SigGoToShowAll, this, &TLGroupMap::ongoToShowAll);
    ConnectSizeRequest(bridge);
    connect(bridge, &JsInteraction::SigGetMapType, this, &TLGroupMap::onGetMapType);
    connect(bridge, &JsInteraction::SigCompassStatus, this, &TLGroupMap::onCompassStatus);
    connect(bridge, &JsInteraction::SigZoomStatus, this, &TLGroupMap::onZoomStatus);
    connect(bridge, &JsInteraction::SigAutoStatus, this, &TLGroupMap::onAutoStatus);
    connect(bridge, &JsInteraction::SigMapRatio, this, &TLGroupMap::onMapRatio);
    connect(bridge, &JsInteraction::SigMapCenterPoint, this, &TLGroupMap::onMapCenterPoint);
    panel_layout_->addWidget(page_->View());
    // Loading starts after the connections, so that the page's first reports are not missed.
    page_->Load();
}

void TLGroupMap::onMapLoadSuccess()
{
    TL_LOG_INFO << "MapLoadSuccess";
    page_loaded_ = true;
    RunPageScript(QString::fromLatin1(SizeDialogCall()));
    if (IsPageMapType(settings_.map_type))
        RunPageScript(QStringLiteral("setMapType('%1')").arg(settings_.map_type));
    RunPageScript(QStringLiteral("SetAutoStatus(%1)").arg(Flag(settings_.auto_status)));
    RunPageScript(QStringLiteral("SetCompassStatus(%1)").arg(Flag(settings_.compass)));
    RunPageScript(QStringLiteral("SetZoomStatus(%1)").arg(Flag(settings_.zoom)));
    if (settings_.auto_status)
        return;
    // The ratio is an integer and needs no check, while the centre is text and must pass
    // IsPageCentre first.
    RunPageScript(QStringLiteral("SetMapRatio(%1)").arg(settings_.map_ratio));
    if (IsPageCentre(settings_.center_point))
        RunPageScript(QStringLiteral("SetMapCenterPoint(%1)").arg(settings_.center_point));
}

QJsonObject TLGroupMap::PersonObject(const TrackedMemberInfo &person) const
{
    // The name is escaped because the page may treat it as HTML: "<b>" becomes "&lt;b&gt;". The id
    // is sent as text because JavaScript numbers lose exactness above 2^53.
    return QJsonObject{
        {QStringLiteral("sendName"), person.sender_name.toHtmlEscaped()},
        {QStringLiteral("sendId"), QString::number(person.sender_id)},
        {QStringLiteral("lat"), QString::asprintf("%.6f", person.latitude)},
        {QStringLiteral("lng"), QString::asprintf("%.6f", person.longitude)},
        {QStringLiteral("imagePath"), MarkerPicture(person.location_state)},
        {QStringLiteral("seqNum"), QString::number(person.reserved)},
        {QStringLiteral("panicTime"),
         QDateTime::fromMSecsSinceEpoch(person.send_time).toString(tr("MM/dd/yyyy hh:mm:ss"))},
    };
}

void TLGroupMap::onUpdataMapInfo()
{
    if (!track_key_.isEmpty()) {
        // A followed member who has left people_ ends the follow without drawing; the next update
        // shows everyone.
        if (people_.contains(track_key_))
            onTrackPersonalProcess(track_key_);
        else
            track_key_.clear();
        return;
    }
    QJsonArray located;
    quint64 lone_sender = 0;
    for (const TrackedMemberInfo &person : qAsConst(people_)) {
        if (person.sender_id == 0 || !HasPosition(person))
            continue;
        QJsonObject object = PersonObject(person);
        object.insert(QStringLiteral("initShow"), init_show_);
        located.append(object);
        lone_sender = person.sender_id;
    }
    if (!page_loaded_)
        return;
    // A lone located member is first sent with showAll, which sets single_person_; from the next
    // update on, showOne is used. As soon as a second one is located, showAll returns and the flag
    // is cleared. track_key_ stays empty throughout, so this is not a follow.
    if (located.size() == 1 && single_person_) {
        onTrackPersonalProcess(PersonKey(group_id_, lone_sender));
        return;
    }
    single_person_ = located.size() == 1;
    const QString argument =
        located.isEmpty() ? QString() : MapPageArgument(QJsonObject{{QStringLiteral("userinfo"), located}});
    RunPageScript(MapPageCall("showAll", argument));
}

void TLGroupMap::onTrackPersonalProcess(QString key)
{
    const auto person = people_.constFind(key);
    // Nothing is sent for an unknown member, for state 0 or before the load, and
    // show_one_panic_status_ then keeps its value for the next try.
    if (person == people_.cend() || person->location_state == 0 || !page_loaded_)
        return;
    QJsonObject object = PersonObject(*person);
    object.insert(QStringLiteral("showOnePanicStatus"), show_one_panic_status_);
    if (!page_)
        return;
    RunPageScript(MapPageCall("showOne", MapPageArgument(object)));
    show_one_panic_status_ = 1;
}

// Sets init_show_ to 1 if someone has left the 0,0 position, or appeared away from it, since the
// last call, else to 2. A member going from 0,0 to 30,120 gives 1, and an unchanged second call
// gives 2. onUpdataMapInfo copies the value into each member it sends, so this has to run before
// it.
void TLGroupMap::UpdateInitShow()
{
    bool newly_located = false;
    for (auto person = people_.cbegin(); person != people_.cend() && !newly_located; ++person) {
        const auto before = previous_.constFind(person.key());
        if (before != previous_.cend())
            newly_located = !AtOrigin(*person) && AtOrigin(*before);
        else
            newly_located = !AtOrigin(*person);
    }
    // Taken after the comparison; an earlier copy would compare people_ with itself and find
    // nobody new.
    previous_ = people_;
    init_show_ = newly_located ? 1 : 2;
}

void TLGroupMap::ShowBoxAndFollow()
{
    RunPageScript(QStringLiteral("showBox()"));
    RunPageScript(QStringLiteral("startAuto()"));
}

bool TLGroupMap::FollowPerson(quint64 send_id)
{
    TL_LOG_INFO << "ongoToShowOnePerson" << send_id;
    track_key_ = PersonKey(group_id_, send_id);
    // False tells the caller that the member is not in people_, and nothing is redrawn.
    if (!people_.contains(track_key_))
        return false;
    onUpdataMapInfo();
    return true;
}

bool TLGroupMap::ChoosePerson(quint64 send_id, bool checked)
{
    const QString key = PersonKey(group_id_, send_id);
    const auto person = people_.constFind(key);
    if (person == people_.cend() || person->location_state == 0)
        return false;
    if (checked) {
        track_key_ = key;
        onUpdataMapInfo();
        // Comes after the redraw, so the page gets the person before it is told to show the box
        // and follow.
        if (page_loaded_ && page_)
            ShowBoxAndFollow();
    } else {
        // Unchecking ends the follow whoever was being followed, and the redraw goes back to
        // everyone.
        track_key_.clear();
        onUpdataMapInfo();
    }
    return true;
}

void TLGroupMap::ongoToShowAll()
{
    // Cleared before the redraw, which would otherwise send the followed person again.
    track_key_.clear();
    onUpdataMapInfo();
}

void TLGroupMap::onGetMapType(QString type)
{
    // Stored and saved as reported; the form is checked only when the type is sent back to the
    // page.
    settings_.map_type = type;
    onSetPanicMapSettings();
}

void TLGroupMap::onCompassStatus(bool compass)
{
    settings_.compass = compass;
    onSetPanicMapSettings();
}

void TLGroupMap::onZoomStatus(bool zoom)
{
    settings_.zoom = zoom;
    onSetPanicMapSettings();
}

void TLGroupMap::onAutoStatus(bool auto_status)
{
    // Like the ratio and the centre below, this stays in settings_ and starts no save, unlike the
    // map type, compass and zoom.
    settings_.auto_status = auto_status;
}

void TLGroupMap::onMapRatio(int ratio)
{
    settings_.map_ratio = ratio;
}

void TLGroupMap::onMapCenterPoint(QString lat_lng)
{
    settings_.center_point = lat_lng;
}

void TLGroupMap::onSetPanicMapSettings()
{
    BllSetPanicMapSettingsStructIn saved;
    saved.group_id = group_id_;
    saved.map_switch = settings_.map_type;
    saved.compass = settings_.compass;
    saved.zoom = settings_.zoom;
    BLLController::GetInstance()->BllSetPanicMapSettings(saved);
}

void TLGroupMap::RunPageScript(const QString &script)
{
    // Without a page the script is dropped silently. The load state is not checked here, so
    // callers that need a loaded page test page_loaded_ themselves.
    if (page_)
        page_->RunScript(script);
}
