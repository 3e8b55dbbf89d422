#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <functional>

// Pictures made from files once and shared. An icon or pixmap made from a
// file name decodes the file; a list of thousands of rows, or rows that make
// their painters again as they scroll into view, would do that every time.
// GUI thread only.

// The icon of a file, read once per process (meant for resource files).
QIcon SharedIcon(const QString &path);

// What make() draws from the file at path, kept in the pixmap cache under the
// path, the file's time and length and the name of the making: a file that
// changes is read again.
QPixmap SharedPicture(const QString &path, const QString &making, const std::function<QPixmap()> &make);
