/*
 * Translates the window's own origin (0, 0) into root window coordinates with one blocking round
 * trip to the X server.
 */
#include "tl_basic_window_position.h"

#include <QWidget>
#include <QX11Info>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

std::optional<QPoint> WindowSystemPosition(QWidget *window)
{
    // winId() would create a native window for a widget that has none yet, so such a widget is
    // turned away first.
    if (!QX11Info::isPlatformX11() || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    xcb_connection_t *connection = QX11Info::connection();
    // xcb allocates replies with malloc and leaves them to the caller, hence free as the deleter.
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
        xcb_translate_coordinates_reply(
            connection,
            xcb_translate_coordinates(connection, xcb_window_t(window->winId()), QX11Info::appRootWindow(), 0, 0),
            nullptr),
        &std::free);
    if (!reply)
        return std::nullopt;
    const qreal scale = window->devicePixelRatioF();
    return QPoint(qRound(reply->dst_x / scale), qRound(reply->dst_y / scale));
}
