/*
 * Runs a modal calendar near the mouse pointer and turns its outcome into milliseconds since the
 * epoch, or 0 for a cleared time. A function held in a static is asked first and, when set,
 * replaces the calendar altogether. The label's text seeds the calendar, and the choice goes back
 * through the same translated format, so a picked time carries whole seconds only.
 */
#include "tl_task_due_time_picker.h"

#include "tl_calendar.h"
#include "tl_dpi_scale.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

std::function<bool(const QString &, qint64 *)> &Answer()
{
    static std::function<bool(const QString &, qint64 *)> answer;
    return answer;
}

QString TimeFormat()
{
    return QCoreApplication::translate("TaskTime", "MM/dd/yyyy hh:mm:ss");
}

} // namespace

void SetTaskDueTimePickerAnswer(std::function<bool(const QString &, qint64 *)> answer)
{
    Answer() = std::move(answer);
}

bool PickTaskDueTime(QWidget *page, const QString &shown_text, qint64 *due_time)
{
    if (Answer())
        return Answer()(shown_text, due_time);
    auto *calendar = new UICalendar(nullptr, 1);
    const double scale = GetDpiScaleFactor();
    const QPoint cursor = QCursor::pos();
    const QScreen *screen = page->screen();
    const int bottom = screen ? screen->geometry().bottom() : cursor.y() + 1000;
    // Opens below the pointer unless that would pass the bottom of the screen. At scale 1 with the
    // bottom at 1079, a pointer at y 700 gives 1025, which fits, so the calendar goes to 715; at y
    // 800 it would reach 1125, so it goes to 460.
    const int y = cursor.y() + qRound(325 * scale) > bottom ? cursor.y() - qRound(340 * scale) : cursor.y() + qRound(15 * scale);
    calendar->move(cursor.x() - qRound(290 * scale), y);
    const QDateTime shown = QDateTime::fromString(shown_text, TimeFormat());
    calendar->SetSelectedDate(shown_text.contains(QLatin1Char(':')) && shown.isValid() ? shown.date() : QDate::currentDate());
    calendar->SetTime(shown);
    // The page may go while the calendar's own loop runs (an exit, a reply
    // that closes it); its choice is then dropped.
    const QPointer<QWidget> alive(page);
    calendar->exec();
    if (!alive) {
        // The calendar has no parent, so the page's end does not delete it and every way out after
        // exec() has to.
        calendar->deleteLater();
        return false;
    }
    bool chosen = false;
    if (calendar->IsCleared()) {
        *due_time = 0;
        chosen = true;
    } else if (calendar->IsAccepted() && !calendar->GetResultText().isEmpty()) {
        const QString text = QStringLiteral("%1 %2").arg(
            calendar->GetSelectedDate().toString(QCoreApplication::translate("TaskTime", "MM/dd/yyyy")),
            calendar->GetDateTime().time().toString(QCoreApplication::translate("TaskTime", "hh:mm:ss")));
        const QDateTime picked = QDateTime::fromString(text, TimeFormat());
        if (picked.isValid()) {
            *due_time = picked.toMSecsSinceEpoch();
            chosen = true;
        }
    }
    calendar->deleteLater();
    return chosen;
}
