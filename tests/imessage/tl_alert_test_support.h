#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_demo_sign_in.h"
#include "tl_message_box.h"
#include "tl_message_box_modal.h"
#include "tl_text_highly_adaptive.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

// What the alert tests share: the library initialised with a data folder
// and signed in, the message boxes the views open, and the requests the
// stand-in received for one export.
namespace alert_test {

inline bool StartSignedIn(BLLController *controller, const QString &dataFolder)
{
    BllTLLogicInitStructIn init;
    init.file_path = dataFolder;
    return controller->BllTLLogicInit(init) == 0 && signInAsDemoUser(controller);
}

// "title: text" of every message box open now, oldest first.
inline QStringList OpenBoxes()
{
    QStringList boxes;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() ||
            !(qobject_cast<UI_MessageBox *>(widget) || qobject_cast<UI_MessageBoxModal *>(widget)))
            continue;
        const auto *view = widget->findChild<TLTextHighlyAdaptive *>();
        boxes << widget->windowTitle() + QStringLiteral(": ") + (view ? view->toPlainText() : QString());
    }
    return boxes;
}

// Closes the open message boxes and lets them go.
inline void CloseBoxes()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<UI_MessageBox *>(widget) || qobject_cast<UI_MessageBoxModal *>(widget)) {
            widget->close();
            widget->deleteLater();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The texts of the requests of one export, in order.
inline QStringList RequestTexts(const QJsonArray &requests, const QString &exportName)
{
    QStringList texts;
    for (const QJsonValue &request : requests) {
        if (request.toObject().value(QLatin1String("export")).toString() == exportName)
            texts << request.toObject().value(QLatin1String("text")).toString();
    }
    return texts;
}

} // namespace alert_test
