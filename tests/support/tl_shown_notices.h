#pragma once

#include "tl_message_box.h"
#include "tl_text_highly_adaptive.h"

#include <QApplication>
#include <QStringList>

// The notices the client shows without waiting (ShowMessageBox), as
// "title: text", each closed once read.
inline QStringList TakeShownNotices()
{
    QStringList seen;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<UI_MessageBox *>(widget);
        if (!box || !box->isVisible())
            continue;
        const auto *view = box->findChild<TLTextHighlyAdaptive *>();
        seen << box->windowTitle() + QStringLiteral(": ") + (view ? view->toPlainText() : QString());
        box->close();
        if (!box->testAttribute(Qt::WA_DeleteOnClose))
            box->deleteLater();
    }
    return seen;
}
