/*
 * Lays a transparent strip with a blue back link over a titled bar and returns the bar, which owns
 * it all. The link is handed out through backLabel, which may be null; connecting its click is
 * left to the caller.
 */
#include "tl_task_page_bar.h"

#include "checkin/tl_checkin_top_bar.h"
#include "tl_label.h"

#include <QHBoxLayout>
#include <QStackedLayout>

QWidget *MakeTaskPageBar(const QString &title, const QString &backText, QWidget *parent, TLLabel **backLabel)
{
    QStackedLayout *overlay = nullptr;
    QWidget *bar = MakeCheckinTopBar(title, parent, &overlay);
    auto *controls = new QWidget(bar);
    // Over the title, which shows through.
    controls->setStyleSheet(QStringLiteral("background: transparent;"));
    auto *back = new TLLabel(controls);
    // Plain text, so the "< " put before the caption is shown as a character and not read as
    // markup.
    back->setTextFormat(Qt::PlainText);
    QFont font = back->font();
    font.setPixelSize(14);
    back->SetScaledFont(font);
    back->setStyleSheet(QStringLiteral("color: rgb(5, 153, 233);"));
    back->setText(QStringLiteral("< ") + backText);
    back->setCursor(Qt::PointingHandCursor);
    auto *layout = new QHBoxLayout(controls);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(back);
    layout->addStretch();
    overlay->addWidget(controls);
    // The current widget lies in front in the stack, so the link and not the title gets the mouse.
    overlay->setCurrentWidget(controls);
    if (backLabel)
        *backLabel = back;
    return bar;
}
