#pragma once

#include <QIcon>
#include <QPixmap>

// The icon at (w, h) logical pixels, centred in a transparent square and cut
// to the inscribed circle (round avatars and group pictures).
QPixmap MakeCircularPixmap(const QIcon &icon, int w, int h);
QIcon MakeCircularIcon(const QIcon &icon, int w, int h);
