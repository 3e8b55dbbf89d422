/*
 * Shows message boxes whose text is HTML by opening a box with an empty text and then filling its
 * text view. The html is used as markup, so callers must escape names before putting them in. A
 * confirmation has two buttons with captions of its own, a notice just OK.
 */
#include "tl_task_rich_boxes.h"

#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_text_highly_adaptive.h"

namespace {

UI_MessageBoxModal *ShowRichBox(const QString &title, const QString &html, QMessageBox::StandardButtons buttons,
                                QWidget *parent)
{
    UI_MessageBoxModal *box = ShowModalMessageBox(title, QString(), buttons, parent);
    if (auto *view = box->findChild<TLTextHighlyAdaptive *>()) {
        view->setHtml(html);
        view->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    }
    return box;
}

} // namespace

UI_MessageBoxModal *ShowTaskConfirmation(const QString &title, const QString &html, const QString &okText,
                                         const QString &cancelText, QWidget *parent)
{
    UI_MessageBoxModal *box = ShowRichBox(title, html, QMessageBox::Ok | QMessageBox::Cancel, parent);
    box->SetButtonTexts(okText, cancelText);
    return box;
}

UI_MessageBoxModal *ShowTaskNotice(const QString &title, const QString &html, QWidget *parent)
{
    return ShowRichBox(title, html, QMessageBox::Ok, parent);
}
