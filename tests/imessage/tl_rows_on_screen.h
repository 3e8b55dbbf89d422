#pragma once

#include "message/tl_message_chat_canvas.h"
#include "message/tl_message_chat_info.h"
#include "tl_basic_vertical_scroll_area.h"
#include "tl_painted_screen.h"
#include "tl_slow_wait.h"

#include <QDeadlineTimer>
#include <QList>
#include <QScrollBar>
#include <QSet>
#include <QTest>

// Which rows of a list were wholly in view at some scroll position, and
// which of those put too little ink on the screen there.
struct RowsOnScreen
{
    QSet<int> seen;
    QList<int> faint;
};

// Scrolls the list from the top to the bottom by half its height, grabbing
// the window at each position (saved as name_NN to be looked at). A row
// still faint is grabbed again until it has ink or 10 s have passed: what a
// row shows may come from a worker (a thumbnail, say).
inline RowsOnScreen CheckRowsOnScreen(QWidget *window, TLMessageChatInfo *list, const QString &name, int minimumInk)
{
    RowsOnScreen result;
    QWidget *canvas = list->Canvas();
    QWidget *viewport = list->ScrollArea()->viewport();
    QScrollBar *bar = list->ScrollArea()->verticalScrollBar();
    QList<int> positions;
    for (int value = 0; value < bar->maximum(); value += viewport->height() / 2)
        positions << value;
    positions << bar->maximum();
    for (int shot = 0; shot < positions.size(); ++shot) {
        bar->setValue(positions.at(shot));
        QImage screen;
        QList<int> faint;
        QList<int> seen;
        const QDeadlineTimer deadline(kSlowWaitMs);
        do {
            if (!faint.isEmpty())
                QTest::qWait(50);
            screen = PaintedScreen(window);
            faint.clear();
            seen.clear();
            for (int index = 0; index < list->NoticeCount(); ++index) {
                const QRect row = list->Canvas()->RowRect(index);
                const QRect inViewport(canvas->mapTo(viewport, row.topLeft()), row.size());
                if (!viewport->rect().contains(inViewport))
                    continue;
                const QRect onScreen(viewport->mapTo(window, inViewport.topLeft()), row.size());
                if (InkIn(screen, onScreen) <= minimumInk)
                    faint << index;
                seen << index;
            }
        } while (!faint.isEmpty() && !deadline.hasExpired());
        SaveForLooking(screen, QStringLiteral("%1_%2").arg(name).arg(shot, 2, 10, QLatin1Char('0')));
        for (int index : qAsConst(faint))
            if (!result.faint.contains(index))
                result.faint << index;
        for (int index : qAsConst(seen))
            result.seen << index;
    }
    return result;
}
