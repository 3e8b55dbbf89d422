/*
 * Keeps a list of windows that others should not cover, and finds places beside them.
 * KeepUncovered registers a window, ClearOfUncoveredWindows plans the position of another one, and
 * RaiseUncoveredWindowsOver lifts the registered windows where an overlap remains.
 */
#include "tl_uncovered_windows.h"

#include "tl_basic_main_window.h"
#include "tl_basic_window_position.h"
#include "tl_dpi_scale.h"

#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace {

QList<QPointer<QWidget>> &KeptWindows()
{
    // The list does not own its windows: a QPointer turns null when its widget is destroyed, so
    // each use checks for that.
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// A window manager's placement can differ from Qt's idea of it.
QRect ShownRect(QWidget *window)
{
    return QRect(WindowSystemPosition(window).value_or(window->pos()), window->size());
}

// The places of the shown windows kept uncovered, but `window`.
QList<QRect> ShownKeptRects(const QWidget *window)
{
    QList<QRect> shownRects;
    for (const QPointer<QWidget> &kept : KeptWindows()) {
        if (kept && kept != window && kept->isVisible())
            shownRects << ShownRect(kept);
    }
    return shownRects;
}

} // namespace

void KeepUncovered(QWidget *window)
{
    QList<QPointer<QWidget>> &kept = KeptWindows();
    // Drops the entries of windows destroyed since the last call.
    kept.removeAll(QPointer<QWidget>());
    kept.append(window);
    // A box modal to the whole client (one without a window of its own, such
    // as the sign-out question) blocks only the windows outside this one's group.
    window->setAttribute(Qt::WA_GroupLeader);
}

bool UncoveredWindowShown()
{
    // Null excludes no window from the search.
    return !ShownKeptRects(nullptr).isEmpty();
}

QPoint ClearOfUncoveredWindows(const QWidget *window, const QPoint &planned)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return planned;
    QList<QRect> taken = ShownKeptRects(window);
    if (taken.isEmpty())
        return planned;
    // One rectangle around all the kept windows, from which the alternatives are measured. The
    // main window is added to the obstacles later and does not widen it.
    QRect kept;
    for (const QRect &shown : qAsConst(taken))
        kept |= shown;
    QWidget *main = MainWindow();
    if (main && main != window && main->isVisible())
        taken << ShownRect(main);
    const QRect workArea = screen->availableGeometry();
    const QSize size = window->size();
    const int gap = ScaleRounded(12, GetDpiScaleFactor()); // between the windows' edges
    const auto clear = [&](const QPoint &at) {
        const QRect place(at, size);
        if (!workArea.contains(place))
            return false;
        for (const QRect &other : qAsConst(taken))
            if (place.intersects(other))
                return false;
        return true;
    };
    // Tried in order: as planned, left, right, below, above. QRect::right() is the last pixel
    // inside, hence the + 1: a kept window at x 100, 200 wide, ends at 299, and with a gap of 12
    // the next one starts at 312.
    const QPoint candidates[] = {
        planned,
        QPoint(kept.left() - gap - size.width(), planned.y()),
        QPoint(kept.right() + 1 + gap, planned.y()),
        QPoint(planned.x(), kept.bottom() + 1 + gap),
        QPoint(planned.x(), kept.top() - gap - size.height()),
    };
    for (const QPoint &at : candidates)
        if (clear(at))
            return at;
    // When no candidate is both free and inside the work area, the planned place stands despite
    // any overlap.
    return planned;
}

void RaiseUncoveredWindowsOver(QWidget *window)
{
    const QRect place(window->pos(), window->size());
    for (const QPointer<QWidget> &kept : KeptWindows()) {
        // Windows that do not overlap keep their place in the stacking order.
        if (kept && kept != window && kept->isVisible() && ShownRect(kept).intersects(place))
            kept->raise();
    }
}
