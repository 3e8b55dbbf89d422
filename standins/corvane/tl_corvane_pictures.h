#pragma once

#include <QString>

namespace corvane {

struct ServiceState;

// The file of a demo picture in the library's cache folder: a picture the
// demo ships (a path in its folder) is copied, a bare name is drawn the first
// time it is asked for, a plain picture of the size the demo data's
// "safety_pictures" gives it, or a text file for a name marked "text" (a
// picture that does not load). Empty without a name or a data folder.
QString demoPicture(const ServiceState &state, const QString &name);

} // namespace corvane
