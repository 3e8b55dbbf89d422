/*
 * Builds the event that tells the client its authentication state: the two arguments go into a
 * JSON object with otherwise fixed fields, sent as compact text on kUserAuthStateSlot.
 */
#include "tl_corvane_auth_states.h"

#include "tl_corvane_json.h"

#include <QJsonArray>

namespace corvane {

Event authStateEvent(int state, int welcome)
{
    QJsonObject text;
    text.insert(QStringLiteral("auth_state"), state);
    text.insert(QStringLiteral("welcome"), welcome);
    text.insert(QStringLiteral("exceed_max_account"), false);
    text.insert(QStringLiteral("account_list"), QJsonArray());
    text.insert(QStringLiteral("adfs_account"), false);
    text.insert(QStringLiteral("adfs_url"), QString());
    return Event{kUserAuthStateSlot, compactText(text)};
}

} // namespace corvane
